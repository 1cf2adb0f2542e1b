// The normalisation-form-C test of Telugu text.
#include "almanac/check/text/telugu_text.h"

#include <gtest/gtest.h>

namespace {

using almanac::check::isTeluguNfc;

struct NfcCase {
    std::u32string text;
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
