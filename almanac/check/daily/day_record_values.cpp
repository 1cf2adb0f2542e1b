#include "almanac/check/daily/day_record_values.h"

#include "almanac/check/text/telugu_text.h"

namespace almanac::check {
namespace {

std::optional<int> twoDigits(std::string_view text) {
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// Minutes after midnight of a 12-hour reading; 12am is the hour after midnight.
std::optional<int> twelveHourMinutes(std::optional<int> hour, std::optional<int> minute, std::string_view half) {
    if (!hour || !minute || *hour < 1 || *hour > 12 || *minute > 59) return std::nullopt;
    if (half != "am" && half != "pm") return std::nullopt;
    return (*hour % 12) * 60 + *minute + (half == "pm" ? 720 : 0);
}

// The part after a time's last digit: "am" or "pm" directly (clock times).
std::optional<int> clockTime(std::string_view text, std::size_t hourDigits) {
    if (text.size() != hourDigits + 5 || text[hourDigits] != ':') return std::nullopt;
    std::optional<int> hour;
    if (hourDigits == 1) {
        if (text[0] < '1' || text[0] > '9') return std::nullopt;
        hour = text[0] - '0';
    } else {
        hour = twoDigits(text.substr(0, 2));
    }
    return twelveHourMinutes(hour, twoDigits(text.substr(hourDigits + 1, 2)), text.substr(hourDigits + 3));
}

bool adjacentWithOneBlank(std::string_view first, std::string_view second) {
    return second.data() == first.data() + first.size() + 1;
}

std::optional<std::string_view> withoutSunriseMark(std::string_view token) {
    if (!token.starts_with(kSunriseMark)) return std::nullopt;
    return token.substr(kSunriseMark.size());
}

// Reads the time of a transition text at tokens[i]; advances i past it.
std::optional<int> transitionTime(const std::vector<std::string_view>& tokens, std::size_t& i, NotationSet set) {
    if (i >= tokens.size()) return std::nullopt;
    if (set == NotationSet::Y2026) return parseClockTime(tokens[i++]);
    if (i + 1 >= tokens.size() || !adjacentWithOneBlank(tokens[i], tokens[i + 1])) return std::nullopt;
    const std::string joined = std::string(tokens[i]) + " " + std::string(tokens[i + 1]);
    i += 2;
    return parseDashedTime(joined);
}

// A name token, with or without the sunrise mark glued to its front.
std::optional<TransitionPart> transitionName(std::string_view token) {
    TransitionPart part;
    if (auto bare = withoutSunriseMark(token)) {
        part.sunriseMark = true;
        token = *bare;
    }
    if (!isTeluguWord(token) || token == kWholeDayMark) return std::nullopt;
    part.name = std::string(token);
    return part;
}

}  // namespace

std::optional<int> parseClockTime(std::string_view text) { return clockTime(text, 2); }

std::optional<int> parseUnpaddedClockTime(std::string_view text) {
    if (text.size() == 6) return clockTime(text, 1);
    // Two-digit hours only from 10 on: "09:30am" is not unpadded.
    if (text.size() == 7 && text[0] == '1') return clockTime(text, 2);
    return std::nullopt;
}

std::optional<int> parseDashedTime(std::string_view text) {
    if (text.size() != 8 || text[2] != '-' || text[5] != ' ') return std::nullopt;
    return twelveHourMinutes(twoDigits(text.substr(0, 2)), twoDigits(text.substr(3, 2)), text.substr(6));
}

std::optional<TimeRange> parseTimeRange(std::string_view text, bool unpadded) {
    const std::size_t at = text.find(kRangeSeparator);
    if (at == std::string_view::npos) return std::nullopt;
    const auto read = unpadded ? parseUnpaddedClockTime : parseClockTime;
    const auto start = read(text.substr(0, at));
    const auto end = read(text.substr(at + kRangeSeparator.size()));
    if (!start || !end) return std::nullopt;
    return TimeRange{*start, *end};
}

std::optional<Transition> parseTransition(std::string_view text, NotationSet set) {
    const auto tokens = splitOnBlanks(text);
    if (tokens.empty()) return std::nullopt;
    std::size_t i = 0;
    auto first = transitionName(tokens[i++]);
    if (!first) return std::nullopt;

    if (tokens.size() == 2 && tokens[1] == kWholeDayMark) {
        if (!first->sunriseMark) return std::nullopt;
        return Transition{TransitionForm::WholeDay, {*first}};
    }
    first->end = transitionTime(tokens, i, set);
    if (!first->end || i >= tokens.size()) return std::nullopt;
    auto second = transitionName(tokens[i++]);
    if (!second || first->sunriseMark == second->sunriseMark) return std::nullopt;

    TransitionForm form;
    if (i + 1 == tokens.size() && tokens[i] == kBeginsMark) {
        form = first->sunriseMark ? TransitionForm::SunFirst : TransitionForm::SunSecond;
    } else {
        if (first->sunriseMark) return std::nullopt;  // only the sun-second shape has a second end
        second->end = transitionTime(tokens, i, set);
        if (!second->end || i != tokens.size()) return std::nullopt;
        form = TransitionForm::TwoEndTimes;
    }
    return Transition{form, {*first, *second}};
}

std::optional<EndTimeList> parseEndTimeList(std::string_view text) {
    const auto tokens = splitOnBlanks(text);
    EndTimeList list;
    if (tokens.size() == 2 && std::string(tokens[0]) + " " + std::string(tokens[1]) == kNotToday) {
        list.notToday = true;
        return list;
    }
    if (tokens.size() == 2 && tokens[1] == kWholeDayMark) {
        if (!isTeluguWord(tokens[0])) return std::nullopt;
        list.wholeDayName = std::string(tokens[0]);
        return list;
    }
    if (tokens.empty() || tokens.size() % 2 != 0) return std::nullopt;
    for (std::size_t i = 0; i < tokens.size(); i += 2) {
        const auto end = parseClockTime(tokens[i + 1]);
        if (!isTeluguWord(tokens[i]) || tokens[i] == kWholeDayMark || !end) return std::nullopt;
        list.ends.emplace_back(std::string(tokens[i]), *end);
    }
    return list;
}

std::optional<PeriodList> parsePeriodList(std::string_view text) {
    PeriodList list;
    if (text == kNotToday || text == kNone) {
        list.notToday = true;
        return list;
    }
    static constexpr std::string_view kJoin = ", ";
    while (true) {
        const std::size_t at = text.find(kJoin);
        const auto range = parseTimeRange(text.substr(0, at));
        if (!range) return std::nullopt;
        list.ranges.push_back(*range);
        if (at == std::string_view::npos) return list;
        text.remove_prefix(at + kJoin.size());
    }
}

}  // namespace almanac::check
