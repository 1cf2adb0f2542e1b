// The one UTF-8 decoder the engine and the checks read Telugu text with.
#include "almanac/text/utf8.h"

#include <gtest/gtest.h>

namespace {

using almanac::decodeUtf8;

struct Utf8Case {
    const char* bytes;
    bool wellFormed;
};

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, DecodesOnlyWellFormedText) {
    EXPECT_EQ(decodeUtf8(GetParam().bytes).has_value(), GetParam().wellFormed) << GetParam().bytes;
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8,
                         ::testing::Values(Utf8Case{"రథ సప్తమి", true}, Utf8Case{"\xe0\xb0", false},  // cut short
                                           Utf8Case{"\xc0\xaf", false},                             // overlong
                                           Utf8Case{"\xed\xa0\x80", false},                         // surrogate
                                           Utf8Case{"\xb0", false}));                               // lone continuation

TEST(Utf8, GivesTheCodePoints) { EXPECT_EQ(*decodeUtf8("ర\u200cథ"), (std::u32string{0x0C30, 0x200C, 0x0C25})); }

}  // namespace
