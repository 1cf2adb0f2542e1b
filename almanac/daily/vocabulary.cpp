#include "almanac/daily/vocabulary.h"

namespace almanac::daily {
namespace {

struct MasaSeason {
    const char* ritu;
    const char* kalam;
};
// The 2025 and the 2026 spelling of a name.
struct SpelledName {
    const char* y2025;
    const char* y2026;
    const char* in(NotationSet set) const { return set == NotationSet::Y2025 ? y2025 : y2026; }
};

// The ritu and kalam of each masa.
constexpr MasaSeason kMasaSeasons[12] = {
    {"వసంత", "ఎండాకాలం"},  // Chaitra
    {"వసంత", "ఎండాకాలం"},  // Vaishakha
    {"గ్రీష్మ", "ఎండాకాలం"},  // Jyeshtha
    {"గ్రీష్మ", "ఎండాకాలం"},  // Ashadha
    {"వర్ష", "వర్షాకాలం"},  // Shravana
    {"వర్ష", "వర్షాకాలం"},  // Bhadrapada
    {"శరదృతువు", "వర్షాకాలం"},  // Ashvayuja
    {"శరదృతువు", "వర్షాకాలం"},  // Karthika
    {"హేమంత", "శీతాకాలం"},  // Margashira
    {"హేమంత", "శీతాకాలం"},  // Pushya
    {"శిశిర", "శీతాకాలం"},  // Magha
    {"శిశిర", "శీతాకాలం"},  // Phalguna
};
// Positions 1..14 of either fortnight, then the full moon (two forms) and the new moon.
constexpr const char* kFortnightTithis[14] = {
    "పాడ్యమి", "విదియ", "తదియ", "చవితి", "పంచమి", "షష్టి", "సప్తమి", "అష్టమి", "నవమి", "దశమి", "ఏకాదశి", "ద్వాదశి", "త్రయోదశి", "చతుర్దశి"};
constexpr SpelledName kFullMoon = {"పౌర్ణమి", "పూర్ణిమ"};
constexpr const char* kNewMoon = "అమావాస్య";
constexpr SpelledName kNakshatras[27] = {
    {"అశ్విని", "అశ్విని"},
    {"భరణి", "భరణి"},
    {"కృత్తిక", "కృతిక"},
    {"రోహిణి", "రోహిణి"},
    {"మృగశిర", "మృగశిర"},
    {"ఆరుద్ర", "ఆరుద్ర"},
    {"పునర్వసు", "పునర్వసు"},
    {"పుష్యమి", "పుష్యమి"},
    {"ఆశ్లేష", "ఆశ్లేష"},
    {"మఖ", "మఖ"},
    {"పుబ్బ", "పుబ్బ"},
    {"ఉత్తర", "ఉత్తర"},
    {"హస్త", "హస్త"},
    {"చిత్తా", "చిత్త"},
    {"స్వాతి", "స్వాతి"},
    {"విశాఖ", "విశాఖ"},
    {"అనూరాధ", "అనూరాధ"},
    {"జ్యేష్ఠ", "జ్యేష్ట"},
    {"మూల", "మూల"},
    {"పూర్వాషాఢ", "పూర్వాషాఢ"},
    {"ఉత్తరాషాఢ", "ఉత్తరాషాఢ"},
    {"శ్రవణం", "శ్రవణం"},
    {"ధనిష్ఠ", "ధనిష్ట"},
    {"శతభిషం", "శతభిషం"},
    {"పూర్వాభాద్ర", "పూర్వాభాద్ర"},
    {"ఉత్తరాభాద్ర", "ఉత్తరాభాద్ర"},
    {"రేవతి", "రేవతి"},
};
constexpr SpelledName kYogas[27] = {
    {"విష్కుమ్భ", "విష్కంభము"},
    {"ప్రీతి", "ప్రీతి"},
    {"ఆయుష్మాన్", "ఆయుష్మాన్"},
    {"సౌభాగ్య", "సౌభాగ్యము"},
    {"శోభన", "శోభనము"},
    {"అతిగణ్డ", "అతిగండము"},
    {"సుకర్మా", "సుకర్మము"},
    {"ధృతి", "ధృతి"},
    {"శూల", "శూలము"},
    {"గణ్డ", "గండము"},
    {"వృద్ధి", "వృద్ధి"},
    {"ధ్రువ", "ధ్రవము"},
    {"వ్యాఘాత", "వ్యాఘాతము"},
    {"హర్షణ", "హర్షణము"},
    {"వజ్ర", "వజ్రము"},
    {"సిద్ధి", "సిద్ధి"},
    {"వ్యతీపాత", "వ్యతీపాతము"},
    {"వారీయన", "పరియాన్"},
    {"పరిఘ", "పరిఘము"},
    {"శివ", "శివము"},
    {"సిద్ధ", "సిద్ధము"},
    {"సాధ్య", "సాధ్యము"},
    {"శుభ", "శుభము"},
    {"శుక్ల", "శుక్రము"},
    {"బ్రహ్మ", "బ్రహ్మము"},
    {"ఐన్ద్ర", "ఐంద్రము"},
    {"వైధృతి", "వైదృతి"},
};
// The seven movable karanas, then the four fixed ones.
constexpr const char* kMovableKaranas[7] = {"బవ", "భాలవ", "కౌలవ", "తైతుల", "గరజి", "పణజి", "భద్ర"};
constexpr const char* kShakuni = "శకునే";
constexpr const char* kChatushpada = "చతుష్పాతు";
constexpr const char* kNaga = "నాగవము";
constexpr const char* kKimstughna = "కీమస్తుఘ్నము";
constexpr const char* kRashis[12] = {"మేషం", "వృషభం", "మిధునం", "కర్కాటకం", "సింహం", "కన్య", "తుల", "వృశ్చికము", "ధనస్సు", "మకరము", "కుంభము", "మీనం"};
constexpr const char* kWeekdays[7] = {"ఆది(భాను)వారం", "సోమ(ఇందు)వారం", "మంగళ(భౌమ)వారం", "బుధ(సౌమ్య)వారం", "గురు(బృహస్పతి)వారం", "శుక్ర(భృగు)వారం", "శని(మంద)వారం"};

constexpr int kPaksha = 15;

}  // namespace

std::string tithiName(int tithi, NotationSet set) {
    if (tithi == 14) return kFullMoon.in(set);
    if (tithi == 29) return kNewMoon;
    return kFortnightTithis[tithi % kPaksha];
}

std::string nakshatraName(int nakshatra, NotationSet set) { return kNakshatras[nakshatra].in(set); }
std::string yogaName(int yoga, NotationSet set) { return kYogas[yoga].in(set); }

// Index 0 is Kimstughna; 1..56 run through the movable seven eight times;
// 57 Shakuni, 58 Chatushpada, 59 Naga close the dark fortnight.
std::string karanaName(int karana) {
    if (karana == 0) return kKimstughna;
    if (karana == 57) return kShakuni;
    if (karana == 58) return kChatushpada;
    if (karana == 59) return kNaga;
    return kMovableKaranas[(karana - 1) % 7];
}

bool isBhadra(int karana) { return karana >= 1 && karana <= 56 && (karana - 1) % 7 == 6; }

std::string rashiName(int sign) { return kRashis[sign]; }
std::string weekdayName(int weekday) { return kWeekdays[weekday]; }
std::string pakshaName(int tithi) { return tithi < kPaksha ? "శుక్లపక్షం" : "కృష్ణపక్షం"; }

std::string rituName(int masa) { return kMasaSeasons[masa].ritu; }
std::string kalamName(int masa) { return kMasaSeasons[masa].kalam; }

}  // namespace almanac::daily
