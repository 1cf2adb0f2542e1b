// A month's list keeps every observance and takes commemorations only as far
// as a short month needs them; its document lays the names out in lines.
#include "almanac/festivals/month_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "almanac/festivals/list_document.h"

namespace {

using namespace almanac;

Observance on(int day, std::string name, ObservanceKind kind = ObservanceKind::LunarVrata) {
    return {{2025, 7, day}, std::move(name), kind};
}

// One name on each of the days first..last.
std::vector<Observance> oneNameADay(int first, int last) {
    std::vector<Observance> out;
    for (int d = first; d <= last; ++d) out.push_back(on(d, "వ్రతం " + std::to_string(d)));
    return out;
}

TEST(MonthList, AFullMonthTakesNoCommemoration) {
    const MonthList list = monthList("July", oneNameADay(1, 22), {on(30, "దినోత్సవం", ObservanceKind::Commemoration)});
    EXPECT_EQ(list.size(), 22u);
    EXPECT_EQ(lineCount(list), 22);
    EXPECT_EQ(list.back().day, 22);
}

TEST(MonthList, AShortMonthTakesCommemorationsThatAddADayOrALine) {
    // 20 days in 20 lines: two lines short.
    std::vector<Observance> observances = oneNameADay(1, 19);
    observances.push_back(on(20, "ఒకటి"));
    observances.push_back(on(20, "రెండు"));  // day 20 holds two names, one line
    const std::vector<Observance> commemorations = {
        on(5, "అయిదు", ObservanceKind::Commemoration),      // a second name on day 5: no new line
        on(20, "మూడు", ObservanceKind::Commemoration),     // a third name on day 20: a second line
        on(25, "పాతిక", ObservanceKind::Commemoration),      // a new day
        on(26, "ఇరవై ఆరు", ObservanceKind::Commemoration),  // not needed any more
    };
    const MonthList list = monthList("July", observances, commemorations);
    EXPECT_EQ(lineCount(list), 22);
    EXPECT_EQ(list.size(), 21u);
    EXPECT_EQ(list[4].names.size(), 1u);
    EXPECT_EQ(list[19].names.back(), "మూడు");
    EXPECT_EQ(list.back().day, 25);
}

TEST(MonthList, RefusesWhatNoHonestListHolds) {
    EXPECT_THROW(monthList("July", oneNameADay(1, 26), {}), std::runtime_error);  // 26 days
    std::vector<Observance> crowded = oneNameADay(1, 22);
    for (int i = 0; i < 9; ++i) crowded.push_back(on(3, "పేరు " + std::to_string(i)));  // ten on the 3rd
    EXPECT_THROW(monthList("July", crowded, {}), std::runtime_error);
    EXPECT_THROW(monthList("July", oneNameADay(1, 15), {}), std::runtime_error);  // too few, nothing to fill with
}

TEST(MonthList, NamesPerLine) {
    ListDay day{1, std::vector<std::string>(8, "పేరు")};
    EXPECT_EQ(namesPerLine(day), 2);
    EXPECT_EQ(lineCount(day), 4);
    day.names.push_back("పేరు");
    EXPECT_EQ(namesPerLine(day), 3);
    EXPECT_EQ(lineCount(day), 3);
}

TEST(ListDocument, WritesTheLineGrammar) {
    const MonthList list = {{5, {"అ", "ఆ", "ఇ", "ఈ", "ఉ"}}, {12, {"ఊ"}}};
    EXPECT_EQ(festivalListDocument(list),
              "<level x=\"325\" y=\"100\">\n<record>\n"
              "05  \tఅ , ఆ ,<br></br>\n"
              "05\t\tఇ , ఈ ,<br></br>\n"
              "05\t\tఉ<br></br>\n"
              "12  \tఊ<br></br>\n"
              "</record>\n</level>\n");
}

}  // namespace
