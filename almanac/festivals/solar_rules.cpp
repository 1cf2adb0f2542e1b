#include "almanac/festivals/solar_rules.h"

#include <array>

namespace almanac {

std::string_view sankramanamName(int sign) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "మేష సంక్రమణం",  "వృషభ సంక్రమణం",  "మిథున సంక్రమణం", "కర్కాటక సంక్రమణం", "సింహ సంక్రమణం",  "కన్యా సంక్రమణం",
        "తులా సంక్రమణం", "వృశ్చిక సంక్రమణం", "ధను సంక్రమణం",  "మకర సంక్రమణం",   "కుంభ సంక్రమణం", "మీన సంక్రమణం",
    };
    return kNames.at(static_cast<std::size_t>(sign));
}

std::string_view kartheStartName(int nakshatra) {
    static constexpr std::array<std::string_view, 27> kNames = {
        "అశ్విని కార్తె ప్రారంభం",    "భరణి కార్తె ప్రారంభం",     "కృత్తిక కార్తె ప్రారంభం", "రోహిణి కార్తె ప్రారంభం",  "మృగశిర కార్తె ప్రారంభం",
        "ఆరుద్ర కార్తె ప్రారంభం",   "పునర్వసు కార్తె ప్రారంభం", "పుష్యమి కార్తె ప్రారంభం", "ఆశ్లేష కార్తె ప్రారంభం", "మఖ కార్తె ప్రారంభం",
        "పుబ్బ కార్తె ప్రారంభం",    "ఉత్తర కార్తె ప్రారంభం",    "హస్త కార్తె ప్రారంభం",   "చిత్త కార్తె ప్రారంభం",  "స్వాతి కార్తె ప్రారంభం",
        "విశాఖ కార్తె ప్రారంభం",     "అనూరాధ కార్తె ప్రారంభం",   "జ్యేష్ఠ కార్తె ప్రారంభం",  "మూల కార్తె ప్రారంభం",  "పూర్వాషాఢ కార్తె ప్రారంభం",
        "ఉత్తరాషాఢ కార్తె ప్రారంభం",  "శ్రవణ కార్తె ప్రారంభం",    "ధనిష్ఠ కార్తె ప్రారంభం",  "శతభిష కార్తె ప్రారంభం", "పూర్వాభాద్ర కార్తె ప్రారంభం",
        "ఉత్తరాభాద్ర కార్తె ప్రారంభం", "రేవతి కార్తె ప్రారంభం",
    };
    return kNames.at(static_cast<std::size_t>(nakshatra));
}

const std::vector<SankrantiRule>& sankrantiFestivalRules() {
    constexpr int kKarkataka = 3;
    constexpr int kDhanu = 8;
    constexpr int kMakara = 9;
    constexpr auto kFestival = ObservanceKind::Festival;
    static const std::vector<SankrantiRule> rules = {
        {"దక్షిణాయన పుణ్యకాలం ప్రారంభం", kKarkataka, 0, kFestival},
        {"ధనుర్మాసం ప్రారంభం", kDhanu, 0, kFestival},
        {"భోగి", kMakara, -1, kFestival},
        {"గోదా కల్యాణం", kMakara, -1, kFestival},
        {"ధనుర్మాసం ముగింపు", kMakara, -1, kFestival},
        {"మకర సంక్రాంతి", kMakara, 0, kFestival},
        {"ఉత్తరాయణ పుణ్యకాలం ప్రారంభం", kMakara, 0, kFestival},
        {"కనుమ", kMakara, 1, kFestival},
        {"ముక్కనుమ", kMakara, 2, kFestival},
    };
    return rules;
}

}  // namespace almanac
