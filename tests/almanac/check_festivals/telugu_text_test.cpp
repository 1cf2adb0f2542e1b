// UTF-8 decoding and the normalisation-form-C test of Telugu text.
#include "almanac/check/festivals/telugu_text.h"

#include <gtest/gtest.h>

namespace {

using almanac::check::codePoints;
using almanac::check::isTeluguNfc;

struct Utf8Case {
    const char* bytes;
    bool wellFormed;
};

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, DecodesOnlyWellFormedText) {
    EXPECT_EQ(codePoints(GetParam().bytes).has_value(), GetParam().wellFormed) << GetParam().bytes;
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8,
                         ::testing::Values(Utf8Case{"రథ సప్తమి", true}, Utf8Case{"\xe0\xb0", false},  // cut short
                                           Utf8Case{"\xc0\xaf", false},                             // overlong
                                           Utf8Case{"\xed\xa0\x80", false},                         // surrogate
                                           Utf8Case{"\xb0", false}));                               // lone continuation

TEST(Utf8, GivesTheCodePoints) { EXPECT_EQ(*codePoints("ర\u200cథ"), (std::vector<char32_t>{0x0C30, 0x200C, 0x0C25})); }

struct NfcCase {
    std::vector<char32_t> text;
    bool nfc;
    const char* why;
};

class TeluguNfc : public ::testing::TestWithParam<NfcCase> {};

TEST_P(TeluguNfc, Judges) { EXPECT_EQ(isTeluguNfc(GetParam().text), GetParam().nfc) << GetParam().why; }

INSTANTIATE_TEST_SUITE_P(
    Cases, TeluguNfc,
    ::testing::Values(NfcCase{{0x0C35, 0x0C48}, true, "vowel sign AI composed"},
                      NfcCase{{0x0C35, 0x0C46, 0x0C56}, false, "E and the AI length mark compose"},
                      NfcCase{{0x0C35, 0x0C46, 0x0C55, 0x0C56}, false, "the length mark U+0C55 does not block"},
                      NfcCase{{0x0C35, 0x0C46, 0x0C4D, 0x0C56}, false, "a virama between them does not block"},
                      NfcCase{{0x0C35, 0x0C46, 0x0C15, 0x0C56}, true, "a letter between them blocks"},
                      NfcCase{{0x0C15, 0x0C4D, 0x200C, 0x0C37}, true, "non-joiner after virama"},
                      NfcCase{{0x0C35, 0x0C56, 0x0C55}, false, "marks out of canonical order"},
                      NfcCase{{0x0C35, 0x0C55, 0x0C56}, true, "marks in canonical order"}));

}  // namespace
