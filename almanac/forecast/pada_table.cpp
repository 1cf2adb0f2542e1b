#include "almanac/forecast/pada_table.h"

#include <stdexcept>

namespace almanac::forecast {
namespace {

struct NakshatraPadas {
    std::string_view name;
    std::array<std::string_view, kPadasPerNakshatra> syllables;
};

// The avakahada syllables, one per pada, in pada order.
constexpr std::array<NakshatraPadas, kNakshatraCount> kNakshatras = {{
    {"అశ్వని", {"చూ", "చే", "చో", "లా"}},
    {"భరణి", {"లీ", "లూ", "లే", "లో"}},
    {"కృత్తిక", {"ఆ", "ఈ", "ఊ", "ఏ"}},
    {"రోహిణి", {"ఓ", "వా", "వీ", "వూ"}},
    {"మృగశిర", {"వే", "వో", "కా", "కి"}},
    {"ఆరుద్ర", {"కూ", "ఖం", "ఙఙ్గ", "చ్ఛ"}},
    {"పునర్వసు", {"కే", "కో", "హా", "హి"}},
    {"పుష్యమి", {"హు", "హె", "హో", "డా"}},
    {"ఆశ్లేష", {"డీ", "డు", "డే", "డో"}},
    {"మఘ", {"మా", "మీ", "మూ", "మే"}},
    {"పుబ్బ", {"మో", "టా", "టీ", "టు"}},
    {"ఉత్తర", {"టే", "టో", "పా", "పి"}},
    {"హస్త", {"పూ", "షం", "ణా", "ఢ"}},
    {"చిత్త", {"పే", "పో", "రా", "రి"}},
    {"స్వాతి", {"రూ", "రే", "రో", "తా"}},
    {"విశాఖ", {"తీ", "తూ", "తే", "తో"}},
    {"అనూరాధ", {"నా", "నీ", "నూ", "నే"}},
    {"జ్యేష్ఠ", {"నో", "యా", "యీ", "యూ"}},
    {"మూల", {"యే", "యో", "బా", "బి"}},
    {"పూర్వాషాఢ", {"భూ", "ధ", "భా", "ఢ"}},
    {"ఉత్తరాషాఢ", {"భే", "భో", "జా", "జీ"}},
    {"శ్రవణం", {"ఖీ", "ఖూ", "ఖే", "ఖో"}},
    {"ధనిష్ఠ", {"గా", "గీ", "గూ", "గే"}},
    {"శతభిషం", {"గో", "సా", "సీ", "సూ"}},
    {"పూర్వాభాద్ర", {"సే", "సో", "దా", "దీ"}},
    {"ఉత్తరాభాద్ర", {"దూ", "ఞం", "ఝ", "థా"}},
    {"రేవతీ", {"దే", "దో", "చా", "చి"}},
}};

}  // namespace

std::string_view nakshatraName(int nakshatra) { return kNakshatras.at(nakshatra).name; }

std::string_view padaSyllable(Pada pada) {
    if (pada.quarter < 1 || pada.quarter > kPadasPerNakshatra) throw std::out_of_range("pada quarter");
    return kNakshatras.at(pada.nakshatra).syllables[pada.quarter - 1];
}

std::array<Pada, kPadasPerSign> padasOfSign(int sign) {
    if (sign < 0 || sign >= 12) throw std::out_of_range("sign");
    std::array<Pada, kPadasPerSign> padas{};
    for (int i = 0; i < kPadasPerSign; ++i) {
        const int serial = sign * kPadasPerSign + i;  // 0 .. 107 from Ashvini's first pada
        padas[i] = {serial / kPadasPerNakshatra, serial % kPadasPerNakshatra + 1};
    }
    return padas;
}

}  // namespace almanac::forecast
