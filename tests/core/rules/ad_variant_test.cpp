#include "core/rules/ad_variant.h"

#include <gtest/gtest.h>

namespace {

struct DrawCase {
    double draw;
    double adsNum;
    bool variantA;
};

TEST(AdVariant, DrawRoundsHalfUpAndSplitsAtThree) {
    const DrawCase cases[] = {
        {0.2499, 2, true}, {0.25, 3, false}, {0.04, 0, true}, {0.97, 10, false},
        {0.0, 0, true},    {0.05, 1, true},  {0.9999, 10, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ad_variant::adsNumFromDraw(c.draw), c.adsNum) << "draw " << c.draw;
        EXPECT_EQ(ad_variant::isVariantA(ad_variant::adsNumFromDraw(c.draw)), c.variantA) << "draw " << c.draw;
    }
}

TEST(AdVariant, VariantAComesOneRunInFour) {
    // Draws spread evenly over [0, 1) stand for many runs.
    constexpr int runs = 10000;
    int variantA = 0;
    for (int i = 0; i < runs; ++i) variantA += ad_variant::isVariantA(ad_variant::adsNumFromDraw(double(i) / runs));
    EXPECT_EQ(variantA, runs / 4);
}

TEST(AdVariant, EndsOfTheScaleAreHalfAsLikely) {
    constexpr int runs = 10000;
    int counts[11] = {};
    for (int i = 0; i < runs; ++i) ++counts[static_cast<int>(ad_variant::adsNumFromDraw(double(i) / runs))];
    EXPECT_EQ(counts[0], runs / 20);
    EXPECT_EQ(counts[10], runs / 20);
    for (int n = 1; n <= 9; ++n) EXPECT_NEAR(counts[n], runs / 10, 1) << n;
}

}  // namespace
