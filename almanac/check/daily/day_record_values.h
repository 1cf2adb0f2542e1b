#pragma once
// Reads the values of a daily table back into numbers and names, for the
// validator and the accuracy tests. Every time is in minutes after the local
// midnight that begins the record's day (0 .. 1439); nothing means the text
// did not follow its notation.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace almanac::check {

enum class NotationSet { Y2025, Y2026 };

// "06:30am" -> 390. Padded clock time, as in Sunrise, Yogam, Varjyam.
std::optional<int> parseClockTime(std::string_view text);
// "6:30am" -> 390; hours 10 to 12 keep two digits. As in Gulika, Moonrise.
std::optional<int> parseUnpaddedClockTime(std::string_view text);
// "06-30 am" -> 390. As in Thidi and Nakshatram of the 2025 notation set.
std::optional<int> parseDashedTime(std::string_view text);

struct TimeRange {
    int start;  // minutes
    int end;    // minutes; below start when the range runs past midnight
};
// "10:50pm – 12:38am"; `unpadded` selects the Gulika form.
std::optional<TimeRange> parseTimeRange(std::string_view text, bool unpadded = false);

// One named element of a Thidi or Nakshatram value.
struct TransitionPart {
    std::string name;
    std::optional<int> end;  // minutes; nothing when it lasts past the day's end
    bool sunriseMark = false;
};
enum class TransitionForm { SunFirst, SunSecond, TwoEndTimes, WholeDay };
struct Transition {
    TransitionForm form;
    std::vector<TransitionPart> parts;  // one (whole-day) or two
};
std::optional<Transition> parseTransition(std::string_view text, NotationSet set);

// A Yogam or Karanam end-time list: names with end times, or one name with
// the whole-day mark (Yogam), or the not-today text (Karanam, empty list).
struct EndTimeList {
    std::vector<std::pair<std::string, int>> ends;  // name, minutes
    std::optional<std::string> wholeDayName;        // "X పూర్తి"
    bool notToday = false;                          // "ఈరోజు లేదు"
};
std::optional<EndTimeList> parseEndTimeList(std::string_view text);

// A Varjyam or Amruthkalam value: time ranges joined by ", ", or a not-today
// text ("ఈరోజు లేదు" or "NONE"), which gives an empty list.
struct PeriodList {
    std::vector<TimeRange> ranges;
    bool notToday = false;
};
std::optional<PeriodList> parsePeriodList(std::string_view text);

// The fixed words of the notations.
inline constexpr std::string_view kSunriseMark = "☀";
inline constexpr std::string_view kBeginsMark = "ప్రారం||";
inline constexpr std::string_view kWholeDayMark = "పూర్తి";
inline constexpr std::string_view kNotToday = "ఈరోజు లేదు";
inline constexpr std::string_view kNone = "NONE";
inline constexpr std::string_view kRangeSeparator = " – ";

}  // namespace almanac::check
