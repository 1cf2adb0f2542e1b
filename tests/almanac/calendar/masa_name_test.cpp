// Naming a lunar month from the sun's signs, and writing the name.
#include <gtest/gtest.h>

#include "almanac/calendar/masa_name.h"

namespace almanac {
namespace {

constexpr int kMeena = 11, kMesha = 0, kVrishabha = 1, kMithuna = 2, kKumbha = 10;

TEST(MasaFollowing, IsNamedByTheSunsSignAndIsALeapMonthWhenTheSignStays) {
    struct Case {
        int signBefore;
        int signAtEnd;
        MasaName name;
    };
    const Case cases[] = {
        {kMeena, kMesha, {Chaitra, false}},
        {kMesha, kVrishabha, {Vaishakha, false}},
        {kVrishabha, kVrishabha, {Jyeshtha, true}},  // no sankranti in the month
        {kVrishabha, kMithuna, {Jyeshtha, false}},
        {kKumbha, kMeena, {Phalguna, false}},
        {kMeena, kMeena, {Chaitra, true}},  // the cycle wraps for a leap month too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signBefore);
        EXPECT_EQ(masaFollowing(c.signBefore, c.signAtEnd), c.name);
    }
    EXPECT_EQ(masaText({Jyeshtha, true}), "అధికజ్యేష్ట");
    EXPECT_EQ(masaText({Jyeshtha, false}), "జ్యేష్ట");
    EXPECT_EQ(masaText({Chaitra, false}), "చైత్ర");
}

}  // namespace
}  // namespace almanac
