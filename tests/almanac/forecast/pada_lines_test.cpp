// Every sign's title and pada lines come from the one table of 108 padas and
// read as the almanac prints them.
#include "almanac/forecast/pada_lines.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "almanac/check/forecasts/forecast_reference.h"
#include "almanac/check/forecasts/pada_line_rules.h"
#include "almanac/forecast/pada_table.h"
#include "almanac/forecast/zodiac_signs.h"

namespace almanac::forecast {
namespace {

TEST(PadaTable, TheSignsShareTheHundredAndEightPadasInOrder) {
    std::vector<std::pair<int, int>> all;
    for (int sign = 0; sign < kSignCount; ++sign)
        for (const Pada& p : padasOfSign(sign)) all.emplace_back(p.nakshatra, p.quarter);
    ASSERT_EQ(all.size(), 108u);
    EXPECT_EQ(all.front(), std::pair(0, 1));  // Mesha opens with Ashvini's first pada
    EXPECT_EQ(all.back(), std::pair(26, 4));  // Meena closes with Revati's last
    for (std::size_t i = 1; i < all.size(); ++i) {
        const auto [n, q] = all[i - 1];
        EXPECT_EQ(all[i], q == 4 ? std::pair(n + 1, 1) : std::pair(n, q + 1)) << "pada " << i;
    }
}

TEST(PadaTable, EverySyllableIsOneTeluguSyllableOfItsOwn) {
    std::set<std::string_view> seen;
    for (int n = 0; n < kNakshatraCount; ++n)
        for (int q = 1; q <= kPadasPerNakshatra; ++q) {
            const auto syllable = padaSyllable({n, q});
            EXPECT_FALSE(syllable.empty());
            EXPECT_TRUE(seen.insert(syllable).second || syllable == "ఢ") << n << "/" << q << " " << syllable;
        }
}

TEST(PadaLines, TheGivenSignsReadExactlyAsTheAlmanacPrintsThem) {
    int given = 0;
    for (int sign = 0; sign < kSignCount; ++sign) {
        const auto lines = check::givenPadaLines(sign);
        const auto title = check::givenTitle(sign);
        ASSERT_EQ(lines.has_value(), title.has_value());
        if (!lines) continue;
        ++given;
        EXPECT_EQ(forecastTitle(sign), *title) << kSignWords[sign];
        const auto generated = padaLines(sign);
        for (int line = 0; line < kPadaLineCount; ++line)
            EXPECT_EQ(generated[line], (*lines)[line]) << kSignWords[sign] << " line " << line + 1;
    }
    EXPECT_EQ(given, 8);
}

TEST(PadaLines, EverySignHoldsItsNinePadasInTheLineForm) {
    for (int sign = 0; sign < kSignCount; ++sign) {
        const auto lines = padaLines(sign);
        check::ForecastFindings findings;
        check::checkTitle(sign, forecastTitle(sign), findings);
        check::checkPadaLines(sign, {lines[0], lines[1], lines[2]}, findings);
        for (const auto& f : findings) ADD_FAILURE() << kSignWords[sign] << ": " << check::describe(f);
    }
}

TEST(PadaLines, TheDerivedSignsTakeTheNakshatrasBetweenTheirNeighbours) {
    // Vrishchika: the last pada of Vishakha, then Anuradha and Jyeshtha whole.
    const auto vrichika = padaLines(*signIndex("vrichika"));
    EXPECT_EQ(vrichika[0], "విశాఖ 4వ పాదము (తో)");
    EXPECT_TRUE(vrichika[1].starts_with("అనూరాధ 1, 2, 3, 4 పాదములు ("));
    EXPECT_TRUE(vrichika[2].starts_with("జ్యేష్ఠ 1, 2, 3, 4 పాదములు ("));
    // Kumbha: Dhanishta's second half, Shatabhisha, three padas of Purvabhadra.
    const auto kumba = padaLines(*signIndex("kumba"));
    EXPECT_TRUE(kumba[0].starts_with("ధనిష్ఠ 3, 4 పాదములు ("));
    EXPECT_TRUE(kumba[2].starts_with("పూర్వాభాద్ర 1, 2, 3 పాదములు ("));
}

}  // namespace
}  // namespace almanac::forecast
