// The 25 lists the engine writes keep every rule of the validator, and the
// day records' Festival values agree with them.
#include "almanac/festivals/festival_lists.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "almanac/check/festivals/festival_list_check.h"
#include "almanac/documents/text_files.h"
#include "almanac/festivals/festival_field.h"
#include "almanac/festivals/month_lists.h"
#include "almanac/festivals/observance_calendar.h"
#include "core/AMPU.h"

namespace {

using namespace almanac;

std::string describe(const check::FestivalFindings& findings) {
    std::string out;
    for (const auto& f : findings)
        out += "  " + f.document + " day " + std::to_string(f.day) + " " + f.rule + ": " + f.text + "\n";
    return out;
}

TEST(FestivalLists, KeepEveryRuleOfTheValidator) {
    for (CoveredMonth m : coveredMonths()) {
        const auto findings = check::checkFestivalList(check::markedListMonth(m.year, m.month), festivalListXml(m));
        EXPECT_TRUE(findings.empty()) << describe(findings);
    }
}

TEST(FestivalLists, DayRecordsTakeTheirFestivalFromTheList) {
    for (CoveredMonth m : coveredMonths()) {
        std::vector<std::string> values;
        for (int d = 1; d <= daysInMonth(m.year, m.month); ++d) values.push_back(festivalField({m.year, m.month, d}));
        const auto findings = check::checkFestivalFields(check::markedListMonth(m.year, m.month), festivalListXml(m),
                                                         dailyTableName(m), values);
        EXPECT_TRUE(findings.empty()) << describe(findings);
        // A day with a name a record may hold shows one or two such names; the others show none.
        for (const ListDay& day : coveredMonthList(m)) {
            const std::string& value = values[static_cast<std::size_t>(day.day - 1)];
            const bool any = std::any_of(day.names.begin(), day.names.end(), isDayRecordName);
            EXPECT_EQ(!value.empty(), any) << festivalListName(m) << " " << day.day;
            std::string_view rest = value;
            for (std::size_t at; !rest.empty(); rest = at == std::string_view::npos ? "" : rest.substr(at + 3)) {
                at = rest.find(" , ");
                EXPECT_TRUE(isDayRecordName(rest.substr(0, at))) << value;
            }
        }
    }
}

TEST(FestivalLists, NoFestivalFieldOutsideTheCoveredMonths) {
    EXPECT_EQ(festivalField({2024, 11, 15}), "");
    EXPECT_EQ(festivalField({2027, 1, 1}), "");
}

// The grid's festival days are the state's public holidays: each comes out
// of a festival or holiday rule, not of a lesser observance that happens to
// fall on it; but for the marked days whose festival the state keeps on
// another day, which keep only their line.
struct MovedFestivalDay {
    CivilDate day;
    const char* why;
};
const MovedFestivalDay kMovedFestivalDays[] = {
    {{2026, 3, 20}, "Ugadi is kept on the 19th, the day its padyami begins"},
    {{2026, 10, 19}, "Saddula Bathukamma and Durgashtami are kept on the 18th, whose evening holds the ashtami"},
};

TEST(FestivalLists, EveryMarkedFestivalDayHasAFestivalOrHoliday) {
    for (CoveredMonth m : coveredMonths()) {
        const auto& marked =
            AMPU::festArray[static_cast<std::size_t>(m.year - 2024)][static_cast<std::size_t>(m.month - 1)];
        const auto observances = observanceCalendar().observancesIn(m);
        for (int day : marked) {
            const bool holiday = std::any_of(observances.begin(), observances.end(), [&](const Observance& o) {
                return o.date.day == day && (o.kind == ObservanceKind::Festival || o.kind == ObservanceKind::Holiday);
            });
            const bool moved = std::any_of(std::begin(kMovedFestivalDays), std::end(kMovedFestivalDays),
                                           [&](const MovedFestivalDay& d) { return d.day == CivilDate{m.year, m.month, day}; });
            EXPECT_NE(holiday, moved) << festivalListName(m) << " day " << day;
        }
    }
}

TEST(FestivalLists, AreWrittenUnderTheirDocumentNames) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("festival-lists-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir);
    writeFestivalLists(dir);
    for (CoveredMonth m : coveredMonths()) {
        EXPECT_EQ(readTextFile(dir / (festivalListName(m) + ".xml")), festivalListXml(m)) << festivalListName(m);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              static_cast<long>(coveredMonths().size()));
    std::filesystem::remove_all(dir);
}

}  // namespace
