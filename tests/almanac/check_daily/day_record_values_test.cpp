// The value parsers read every notation of a day record and refuse near misses.
#include "almanac/check/daily/day_record_values.h"

#include <gtest/gtest.h>

namespace almanac::check {
namespace {

struct TimeCase {
    const char* text;
    std::optional<int> minutes;
};

void expectTimes(std::optional<int> (*parse)(std::string_view), std::initializer_list<TimeCase> cases) {
    for (const auto& c : cases) EXPECT_EQ(parse(c.text), c.minutes) << c.text;
}

TEST(TimeNotations, ClockTime) {
    expectTimes(parseClockTime, {
        {"06:30am", 390},  {"12:00am", 0},     {"12:59am", 59},    {"12:00pm", 720},
        {"12:17pm", 737},  {"01:05pm", 785},   {"11:59pm", 1439},  {"6:30am", std::nullopt},
        {"00:10am", std::nullopt}, {"13:00pm", std::nullopt}, {"06:60am", std::nullopt},
        {"06:30 am", std::nullopt}, {"06:30AM", std::nullopt}, {"06-30am", std::nullopt},
        {"06:30", std::nullopt}, {"", std::nullopt}, {"06:30amx", std::nullopt},
    });
}

TEST(TimeNotations, UnpaddedClockTime) {
    expectTimes(parseUnpaddedClockTime, {
        {"6:30am", 390},   {"12:00am", 0},     {"10:05pm", 1325},  {"1:12pm", 792},
        {"06:30am", std::nullopt}, {"0:30am", std::nullopt}, {"13:00pm", std::nullopt},
        {"6:3am", std::nullopt},   {"6:30 am", std::nullopt},
    });
}

TEST(TimeNotations, DashedTime) {
    expectTimes(parseDashedTime, {
        {"06-30 am", 390}, {"12-14 am", 14},   {"12-17 pm", 737},  {"11-02 pm", 1382},
        {"06-30am", std::nullopt}, {"06:30 am", std::nullopt}, {"6-30 am", std::nullopt},
        {"06-30  am", std::nullopt}, {"00-30 am", std::nullopt},
    });
}

TEST(TimeNotations, TimeRange) {
    struct Case {
        const char* text;
        bool unpadded;
        std::optional<std::pair<int, int>> range;
    };
    const Case cases[] = {
        {"10:50pm – 12:38am", false, std::pair{1370, 38}},
        {"11:50am – 12:40pm", false, std::pair{710, 760}},
        {"3:04pm – 4:27pm", true, std::pair{904, 987}},
        {"10:50pm - 12:38am", false, std::nullopt},   // hyphen instead of the en dash
        {"10:50pm –12:38am", false, std::nullopt},
        {"10:50pm  – 12:38am", false, std::nullopt},
        {"03:04pm – 04:27pm", true, std::nullopt},    // padded where unpadded is due
        {"3:04pm – 4:27pm", false, std::nullopt},
        {"10:50pm", false, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto range = parseTimeRange(c.text, c.unpadded);
        ASSERT_EQ(range.has_value(), c.range.has_value()) << c.text;
        if (range) {
            EXPECT_EQ(std::pair(range->start, range->end), *c.range) << c.text;
        }
    }
}

TEST(Transitions, FormsAndParts) {
    using F = TransitionForm;
    struct Part {
        const char* name;
        std::optional<int> end;
        bool mark;
    };
    struct Case {
        const char* text;
        NotationSet set;
        std::optional<F> form;
        std::vector<Part> parts;
    };
    const auto Y25 = NotationSet::Y2025;
    const auto Y26 = NotationSet::Y2026;
    const Case cases[] = {
        {"☀చవితి 11-51 am పంచమి ప్రారం||", Y25, F::SunFirst, {{"చవితి", 711, true}, {"పంచమి", {}, false}}},
        {"☀చవితి  11-51 am   పంచమి ప్రారం||", Y25, F::SunFirst, {{"చవితి", 711, true}, {"పంచమి", {}, false}}},
        {"అమావాస్య 12-14 am ☀పాడ్యమి ప్రారం||", Y25, F::SunSecond, {{"అమావాస్య", 14, false}, {"పాడ్యమి", {}, true}}},
        {"భరణి 05-02 am ☀కృత్తిక 11-58 pm", Y25, F::TwoEndTimes, {{"భరణి", 302, false}, {"కృత్తిక", 1438, true}}},
        {"☀రేవతి పూర్తి", Y26, F::WholeDay, {{"రేవతి", {}, true}}},
        {"☀చవితి 11:51am పంచమి ప్రారం||", Y26, F::SunFirst, {{"చవితి", 711, true}, {"పంచమి", {}, false}}},
        {"భరణి 05:02am ☀కృతిక 11:58pm", Y26, F::TwoEndTimes, {{"భరణి", 302, false}, {"కృతిక", 1438, true}}},
        // Near misses.
        {"☀చవితి 11:51am పంచమి ప్రారం||", Y25, {}, {}},       // clock time in the 2025 set
        {"☀చవితి 11-51 am పంచమి ప్రారం||", Y26, {}, {}},      // dashed time in the 2026 set
        {"చవితి 11-51 am పంచమి ప్రారం||", Y25, {}, {}},        // no sunrise mark
        {"☀చవితి 11-51 am ☀పంచమి ప్రారం||", Y25, {}, {}},     // two sunrise marks
        {"☀చవితి 11-51 am పంచమి 10-02 pm", Y25, {}, {}},      // second end with the mark on the first
        {"చవితి పూర్తి", Y25, {}, {}},                          // whole day without the mark
        {"☀ చవితి పూర్తి", Y25, {}, {}},                        // mark not glued to the name
        {"☀చవితి 11-51 am పంచమి", Y25, {}, {}},               // neither begins mark nor end time
        {"☀చవితి 11-51 am పంచమి ప్రారం|| విదియ", Y25, {}, {}},
        {"☀Chavithi పూర్తి", Y25, {}, {}},
        {"", Y25, {}, {}},
    };
    for (const auto& c : cases) {
        const auto t = parseTransition(c.text, c.set);
        ASSERT_EQ(t.has_value(), c.form.has_value()) << c.text;
        if (!t) continue;
        EXPECT_EQ(t->form, *c.form) << c.text;
        ASSERT_EQ(t->parts.size(), c.parts.size()) << c.text;
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            EXPECT_EQ(t->parts[i].name, c.parts[i].name) << c.text;
            EXPECT_EQ(t->parts[i].end, c.parts[i].end) << c.text;
            EXPECT_EQ(t->parts[i].sunriseMark, c.parts[i].mark) << c.text;
        }
    }
}

TEST(EndTimeLists, PairsWholeDayAndNotToday) {
    struct Case {
        const char* text;
        bool valid;
        std::vector<std::pair<std::string, int>> ends;
        std::optional<std::string> wholeDay;
        bool notToday;
    };
    const Case cases[] = {
        {"శోభన 09:12am", true, {{"శోభన", 552}}, {}, false},
        {"శోభన 09:12am  అతిగణ్డ 11:40pm", true, {{"శోభన", 552}, {"అతిగణ్డ", 1420}}, {}, false},
        {"బవ 01:02am భాలవ 12:30pm కౌలవ 11:59pm", true, {{"బవ", 62}, {"భాలవ", 750}, {"కౌలవ", 1439}}, {}, false},
        {"ధృతి పూర్తి", true, {}, std::string("ధృతి"), false},
        {"ఈరోజు లేదు", true, {}, {}, true},
        {"ఈరోజు  లేదు", true, {}, {}, true},
        {"శోభన", false, {}, {}, false},
        {"శోభన 09-12 am", false, {}, {}, false},
        {"09:12am శోభన", false, {}, {}, false},
        {"పూర్తి 09:12am", false, {}, {}, false},
        {"", false, {}, {}, false},
    };
    for (const auto& c : cases) {
        const auto list = parseEndTimeList(c.text);
        ASSERT_EQ(list.has_value(), c.valid) << c.text;
        if (!list) continue;
        EXPECT_EQ(list->ends, c.ends) << c.text;
        EXPECT_EQ(list->wholeDayName, c.wholeDay) << c.text;
        EXPECT_EQ(list->notToday, c.notToday) << c.text;
    }
}

TEST(PeriodLists, RangesAndNotTodayTexts) {
    struct Case {
        const char* text;
        bool valid;
        std::vector<std::pair<int, int>> ranges;
        bool notToday;
    };
    const Case cases[] = {
        {"07:12am – 08:48am", true, {{432, 528}}, false},
        {"01:10am – 02:45am, 10:50pm – 12:38am", true, {{70, 165}, {1370, 38}}, false},
        {"ఈరోజు లేదు", true, {}, true},
        {"NONE", true, {}, true},
        {"01:10am – 02:45am,10:50pm – 12:38am", false, {}, false},
        {"01:10am – 02:45am, ", false, {}, false},
        {"none", false, {}, false},
        {"", false, {}, false},
    };
    for (const auto& c : cases) {
        const auto list = parsePeriodList(c.text);
        ASSERT_EQ(list.has_value(), c.valid) << c.text;
        if (!list) continue;
        std::vector<std::pair<int, int>> ranges;
        for (const auto& r : list->ranges) ranges.emplace_back(r.start, r.end);
        EXPECT_EQ(ranges, c.ranges) << c.text;
        EXPECT_EQ(list->notToday, c.notToday) << c.text;
    }
}

}  // namespace
}  // namespace almanac::check
