#include "almanac/check/daily/day_period_rules.h"

#include <cmath>
#include <cstdlib>

#include "almanac/check/daily/almanac_names.h"

namespace almanac::check {
namespace {

std::string clock(int minutes) {
    const int hour = minutes / 60 % 12;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d%s", hour == 0 ? 12 : hour, minutes % 60, minutes < 720 ? "am" : "pm");
    return text;
}

int rangeLength(const TimeRange& r) { return r.end >= r.start ? r.end - r.start : r.end + 1440 - r.start; }

bool isMonth(const Day& day, std::initializer_list<std::pair<int, int>> months) {
    for (auto [year, month] : months)
        if (day.date.year == year && day.date.month == month) return true;
    return false;
}

struct WeekdaySlots {
    const char* rahuv;
    const char* yama;
    const char* dhurmuhurth;  // as read: the stored "&lt;br&gt;" reads as "<br>"
};
// Sunday first. The blanks around the line breaks are part of the strings.
constexpr WeekdaySlots kSlots[7] = {
    {"సా|| 04-30ల 06-00", "ప|| 12-00ల 01-30", "సా|| 04-25ల 05-13"},
    {"ఉ|| 07-30ల 09-00", "ఉ|| 10-30ల 11-30", "ప|| 12-24ల 01-12<br> ప|| 02-46ల 03-34"},
    {"సా|| 03-00ల 04-30", "ఉ|| 09-00ల 10-30", "ఉ|| 08-24ల 09-12 <br> రా|| 10-46ల 11-36"},
    {"ప|| 12-00ల 01-30", "ఉ|| 07-30ల 09-00", "ప|| 11-36ల 12-34"},
    {"ప|| 01-30ల 03-00", "ఉ|| 06-00ల 07-30", "ఉ|| 10-00ల 10-48<br>  ప|| 02-48ల 03-36"},
    {"ఉ|| 10-30ల 12-00", "సా|| 03-00ల 04-30", "ఉ|| 08-24ల 09-12<br>  ప|| 12-28ల 01-12"},
    {"ఉ|| 09-00ల 10-30", "ప|| 01-30ల 03-00", "ఉ|| 06-30ల 07-36"},
};

constexpr int kWednesday = 3;

void checkClockRange(const DailySequence& s, FindingSink& out, std::optional<int> ReadValues::*field, int earliest,
                     int latest, const char* what) {
    for (const auto& day : s.days) {
        const auto& time = day.read.*field;
        if (time && (*time < earliest || *time > latest))
            out.add(day, std::string(what) + " " + clock(*time) + " outside " + clock(earliest) + " .. " + clock(latest));
    }
}

// Each range a real span of four ghatis; two ranges of a day apart; a range
// carried past midnight not repeated on the next day.
void checkPeriods(const DailySequence& s, FindingSink& out, std::optional<PeriodList> ReadValues::*field) {
    // Four ghatis of a nakshatra last 83.5 to 108.5 minutes; honest rounding widens that by half a minute each way.
    constexpr int kShortest = 83, kLongest = 109;
    for (std::size_t i = 0; i < s.days.size(); ++i) {
        const auto& day = s.days[i];
        const auto& list = day.read.*field;
        if (!list) continue;
        long previousEnd = -1;
        if (s.continues(i) && s.days[i - 1].read.*field)
            for (const auto& r : (s.days[i - 1].read.*field)->ranges)
                if (r.end < r.start) previousEnd = r.end;
        for (std::size_t k = 0; k < list->ranges.size(); ++k) {
            const auto& r = list->ranges[k];
            const int length = rangeLength(r);
            if (length < kShortest || length > kLongest)
                out.add(day, clock(r.start) + " – " + clock(r.end) + " lasts " + std::to_string(length) + " minutes");
            if (r.start < previousEnd) out.add(day, "repeats the range carried past midnight from the day before");
            if (k > 0 && r.start < list->ranges[k - 1].end) out.add(day, "the two ranges overlap");
        }
    }
}

// The lunar day is longer than the solar one: the moon rises (sets) later on
// the clock every day, and misses a day exactly when its time passes midnight.
void checkLunarHorizonDays(const DailySequence& s, FindingSink& out, OrNotToday<int> ReadValues::*field) {
    for (std::size_t i = 1; i < s.days.size(); ++i) {
        if (!s.continues(i)) continue;
        const auto& today = s.days[i].read.*field;
        const auto& yesterday = s.days[i - 1].read.*field;
        if (today.value && yesterday.value && *today.value <= *yesterday.value)
            out.add(s.days[i], "earlier on the clock than the day before without a day between");
        if (today.notToday && yesterday.notToday) out.add(s.days[i], "not-today text on two days running");
        if (today.notToday && yesterday.value && s.continues(i + 1)) {
            const auto& tomorrow = s.days[i + 1].read.*field;
            if (tomorrow.value && *tomorrow.value >= *yesterday.value)
                out.add(s.days[i], "not-today text although the time does not pass midnight");
        }
    }
}

}  // namespace

void checkWeek(const DailySequence& s, FindingSink& out) {
    for (const auto& day : s.days) {
        const auto& expected = weekdayNames()[weekday(day.date)];
        if (day[Field::Week] != expected) out.add(day, "Week \"" + day[Field::Week] + "\" for " + expected);
    }
}

void checkWeekdaySlots(const DailySequence& s, FindingSink& out) {
    for (const auto& day : s.days) {
        const auto& slots = kSlots[weekday(day.date)];
        for (auto [field, expected] : {std::pair{Field::Rahuv, slots.rahuv}, {Field::Yama, slots.yama},
                                       {Field::Dhurmuhurth, slots.dhurmuhurth}})
            if (day[field] != expected)
                out.add(day, std::string(fieldName(field)) + " \"" + day[field] + "\", not the weekday's \"" + expected + "\"");
    }
}

void checkGulika(const DailySequence& s, FindingSink& out) {
    // The engine takes the part from the day's own sunrise and sunset; whole
    // minutes on both sides leave at most one minute between them.
    constexpr double kTolerance = 1.0;
    for (const auto& day : s.days) {
        const auto& r = day.read;
        if (!r.gulika || !r.sunrise || !r.sunset) continue;
        const int part = 7 - weekday(day.date);  // Sunday 7th .. Saturday 1st eighth of the daytime
        const double eighth = (*r.sunset - *r.sunrise) / 8.0;
        const double start = *r.sunrise + (part - 1) * eighth;
        const double end = start + eighth;
        if (std::abs(r.gulika->start - start) > kTolerance || std::abs(r.gulika->end - end) > kTolerance)
            out.add(day, day[Field::Gulika] + " is not part " + std::to_string(part) + " of the daytime, " +
                             clock(static_cast<int>(std::lround(start))) + " – " + clock(static_cast<int>(std::lround(end))));
    }
}

void checkSunriseRange(const DailySequence& s, FindingSink& out) {
    // Upper limb with standard refraction at Hyderabad, over the covered range.
    checkClockRange(s, out, &ReadValues::sunrise, 5 * 60 + 41, 6 * 60 + 50, "Sunrise");
}

void checkSunsetRange(const DailySequence& s, FindingSink& out) {
    checkClockRange(s, out, &ReadValues::sunset, 17 * 60 + 39, 18 * 60 + 56, "Sunset");
}

void checkAbhijith(const DailySequence& s, FindingSink& out) {
    // Centred on the true midday (halfway from sunrise to sunset), the muhurta
    // begins from 11:37am (October, November) to 12:07pm (January) over the
    // tables; the bounds sit just around that. It is a fifteenth of the
    // daytime, 44 minutes in December to 53 in June.
    constexpr int kEarliestStart = 11 * 60 + 35, kLatestStart = 12 * 60 + 10;
    constexpr int kShortest = 44, kLongest = 53;
    // Both ends and the written sunrise and sunset are rounded to the minute.
    constexpr double kCentreTolerance = 1.0, kLengthTolerance = 1.0 + 1.0 / 15;
    static const TimeRange kFixedRange{11 * 60 + 50, 12 * 60 + 40};
    for (const auto& day : s.days) {
        const auto& abhijith = day.read.abhijith;
        if (!abhijith.valid()) continue;
        const bool wednesday = weekday(day.date) == kWednesday;
        if (wednesday != abhijith.notToday) {
            out.add(day, wednesday ? "a range on a Wednesday" : "not-today text on a day other than Wednesday");
            continue;
        }
        if (!abhijith.value) continue;
        const auto& r = *abhijith.value;
        if (isMonth(day, {{2025, 11}, {2026, 10}, {2026, 11}})) {
            if (r.start != kFixedRange.start || r.end != kFixedRange.end)
                out.add(day, day[Field::Abhijith] + " where every range is 11:50am – 12:40pm");
            continue;
        }
        const int length = r.end - r.start;
        if (r.start < kEarliestStart || r.start > kLatestStart)
            out.add(day, "begins at " + clock(r.start) + ", outside " + clock(kEarliestStart) + " .. " + clock(kLatestStart));
        if (length < kShortest || length > kLongest) out.add(day, "lasts " + std::to_string(length) + " minutes");
        if (!day.read.sunrise || !day.read.sunset) continue;
        const double daytime = *day.read.sunset - *day.read.sunrise;
        if (std::abs((r.start + r.end) / 2.0 - (*day.read.sunrise + *day.read.sunset) / 2.0) > kCentreTolerance)
            out.add(day, "not centred on the midday between Sunrise and Sunset");
        if (std::abs(length - daytime / 15) > kLengthTolerance)
            out.add(day, "lasts " + std::to_string(length) + " minutes, not a fifteenth of the daytime");
    }
}

void checkAnandadiyoga(const DailySequence& s, FindingSink& out) {
    static const TimeRange kFixedRange{4 * 60, 5 * 60 + 50};
    for (const auto& day : s.days) {
        const auto& range = day.read.anandadiyoga;
        if (!range) continue;
        if (isMonth(day, {{2025, 7}, {2025, 11}, {2026, 10}, {2026, 11}})) {
            if (range->start != kFixedRange.start || range->end != kFixedRange.end)
                out.add(day, day[Field::Anandadiyoga] + " where every day has 04:00am – 05:50am");
            continue;
        }
        if (!day.read.sunrise) continue;
        const int length = range->end - range->start;
        const int startBefore = *day.read.sunrise - range->start;
        const int endBefore = *day.read.sunrise - range->end;
        if (length < 45 || length > 50) out.add(day, "lasts " + std::to_string(length) + " minutes");
        if (startBefore < 83 || startBefore > 97)
            out.add(day, "begins " + std::to_string(startBefore) + " minutes before Sunrise");
        if (endBefore < 35 || endBefore > 49) out.add(day, "ends " + std::to_string(endBefore) + " minutes before Sunrise");
    }
}

void checkAnandadiyogaRuns(const DailySequence& s, FindingSink& out) {
    constexpr int kShortestRun = 3;
    constexpr int kLongestRun = 15;
    const auto sameWindow = [](const Day& a, const Day& b) {
        const auto &x = *a.read.anandadiyoga, &y = *b.read.anandadiyoga;
        return a.table == b.table && x.start == y.start && x.end == y.end;
    };
    // A window that breaks its notation is its own rule's finding; the runs
    // are those of the windows that read.
    std::vector<const Day*> read;
    for (const auto& day : s.days)
        if (day.read.anandadiyoga) read.push_back(&day);
    for (std::size_t first = 0; first < read.size();) {
        std::size_t end = first + 1;
        while (end < read.size() && sameWindow(*read[first], *read[end])) ++end;
        const Day& opening = *read[first];
        const Day& closing = *read[end - 1];
        const DailyTable& table = *opening.table;
        first = end;
        if (isMonth(opening, {{2025, 7}, {2025, 11}, {2026, 10}, {2026, 11}})) continue;
        const int length = closing.date.day - opening.date.day + 1;
        // A run cut by the edge of an excerpt may be longer than it shows.
        const bool cut = (opening.date.day == table.firstDay && table.firstDay > 1) ||
                         (closing.date.day == table.lastDay && table.lastDay < daysInMonth(table.month.year, table.month.month));
        if (length > kLongestRun || (length < kShortestRun && !cut))
            out.add(opening, opening[Field::Anandadiyoga] + " held for " + std::to_string(length) + " days");
    }
}

void checkVarjyam(const DailySequence& s, FindingSink& out) { checkPeriods(s, out, &ReadValues::varjyam); }
void checkAmruthkalam(const DailySequence& s, FindingSink& out) { checkPeriods(s, out, &ReadValues::amruthkalam); }
void checkMoonriseDays(const DailySequence& s, FindingSink& out) { checkLunarHorizonDays(s, out, &ReadValues::moonrise); }
void checkMoonsetDays(const DailySequence& s, FindingSink& out) { checkLunarHorizonDays(s, out, &ReadValues::moonset); }

}  // namespace almanac::check
