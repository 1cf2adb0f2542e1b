#include "almanac/calendar/masa_name.h"

namespace almanac {
namespace {

// Chaitra first.
constexpr const char* kMasaNames[12] = {
    "చైత్ర", "వైశాఖ", "జ్యేష్ట", "ఆషాడ", "శ్రావణం", "భాద్రపద", "ఆశ్వయుజ", "కార్తీక", "మార్గశిర", "పుష్య", "మాఘ", "ఫాల్గుణ",
};
constexpr const char* kAdhikaPrefix = "అధిక";

}  // namespace

MasaName masaFollowing(int signBefore, int signAtEnd) { return {(signBefore + 1) % 12, signAtEnd == signBefore}; }

std::string masaText(MasaName name) {
    const std::string masa = kMasaNames[name.masa];
    return name.adhika ? kAdhikaPrefix + masa : masa;
}

}  // namespace almanac
