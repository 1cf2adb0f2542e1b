#include "almanac/check/daily/almanac_names.h"

#include <algorithm>

namespace almanac::check {
namespace {

std::vector<std::string> withForms(std::vector<std::string> common,
                                   std::initializer_list<std::pair<int, const char*>> otherForms) {
    for (const auto& [index, form] : otherForms) common[index] = form;
    return common;
}

const std::vector<std::string> kTithi2025 = {
    "పాడ్యమి", "విదియ", "తదియ", "చవితి", "పంచమి", "షష్టి", "సప్తమి", "అష్టమి", "నవమి", "దశమి",
    "ఏకాదశి", "ద్వాదశి", "త్రయోదశి", "చతుర్దశి", "పౌర్ణమి",
    "పాడ్యమి", "విదియ", "తదియ", "చవితి", "పంచమి", "షష్టి", "సప్తమి", "అష్టమి", "నవమి", "దశమి",
    "ఏకాదశి", "ద్వాదశి", "త్రయోదశి", "చతుర్దశి", "అమావాస్య"};

const std::vector<std::string> kNakshatra2025 = {
    "అశ్విని", "భరణి", "కృత్తిక", "రోహిణి", "మృగశిర", "ఆరుద్ర", "పునర్వసు", "పుష్యమి", "ఆశ్లేష",
    "మఖ", "పుబ్బ", "ఉత్తర", "హస్త", "చిత్తా", "స్వాతి", "విశాఖ", "అనూరాధ", "జ్యేష్ఠ",
    "మూల", "పూర్వాషాఢ", "ఉత్తరాషాఢ", "శ్రవణం", "ధనిష్ఠ", "శతభిషం", "పూర్వాభాద్ర", "ఉత్తరాభాద్ర", "రేవతి"};

const std::vector<std::string> kYoga2025 = {
    "విష్కుమ్భ", "ప్రీతి", "ఆయుష్మాన్", "సౌభాగ్య", "శోభన", "అతిగణ్డ", "సుకర్మా", "ధృతి", "శూల",
    "గణ్డ", "వృద్ధి", "ధ్రువ", "వ్యాఘాత", "హర్షణ", "వజ్ర", "సిద్ధి", "వ్యతీపాత", "వారీయన",
    "పరిఘ", "శివ", "సిద్ధ", "సాధ్య", "శుభ", "శుక్ల", "బ్రహ్మ", "ఐన్ద్ర", "వైధృతి"};

const std::vector<std::string> kYoga2026 = {
    "విష్కంభము", "ప్రీతి", "ఆయుష్మాన్", "సౌభాగ్యము", "శోభనము", "అతిగండము", "సుకర్మము", "ధృతి", "శూలము",
    "గండము", "వృద్ధి", "ధ్రవము", "వ్యాఘాతము", "హర్షణము", "వజ్రము", "సిద్ధి", "వ్యతీపాతము", "పరియాన్",
    "పరిఘము", "శివము", "సిద్ధము", "సాధ్యము", "శుభము", "శుక్రము", "బ్రహ్మము", "ఐంద్రము", "వైదృతి"};

std::vector<std::string> karanaCycle(bool namesBhadra) {
    static const char* const kMovable[7] = {"బవ", "భాలవ", "కౌలవ", "తైతుల", "గరజి", "పణజి", "భద్ర"};
    std::vector<std::string> names{"కీమస్తుఘ్నము"};
    for (int position = 1; position <= 56; ++position) {
        const int movable = (position - 1) % 7;
        names.push_back(movable == 6 && !namesBhadra ? "" : kMovable[movable]);
    }
    for (const char* fixed : {"శకునే", "చతుష్పాతు", "నాగవము"}) names.push_back(fixed);
    return names;
}

}  // namespace

const std::vector<std::string>& tithiNames(NotationSet set) {
    static const auto y2026 = withForms(kTithi2025, {{14, "పూర్ణిమ"}});
    return set == NotationSet::Y2025 ? kTithi2025 : y2026;
}

const std::vector<std::string>& nakshatraNames(NotationSet set) {
    static const auto y2026 = withForms(kNakshatra2025, {{2, "కృతిక"}, {13, "చిత్త"}, {17, "జ్యేష్ట"}, {22, "ధనిష్ట"}});
    return set == NotationSet::Y2025 ? kNakshatra2025 : y2026;
}

const std::vector<std::string>& yogaNames(NotationSet set) { return set == NotationSet::Y2025 ? kYoga2025 : kYoga2026; }

const std::vector<std::string>& karanaNames(NotationSet set) {
    static const auto y2025 = karanaCycle(false);
    static const auto y2026 = karanaCycle(true);
    return set == NotationSet::Y2025 ? y2025 : y2026;
}

const std::vector<std::string>& rashiNames() {
    static const std::vector<std::string> names = {"మేషం", "వృషభం", "మిధునం", "కర్కాటకం", "సింహం", "కన్య",
                                                   "తుల", "వృశ్చికము", "ధనస్సు", "మకరము", "కుంభము", "మీనం"};
    return names;
}

const std::vector<std::string>& weekdayNames() {
    static const std::vector<std::string> names = {"ఆది(భాను)వారం", "సోమ(ఇందు)వారం", "మంగళ(భౌమ)వారం",
                                                   "బుధ(సౌమ్య)వారం", "గురు(బృహస్పతి)వారం", "శుక్ర(భృగు)వారం",
                                                   "శని(మంద)వారం"};
    return names;
}

std::string_view fullMoonTithi(NotationSet set) { return tithiNames(set)[14]; }

const std::vector<Masa>& masaTable() {
    static const std::vector<Masa> masas = {
        {"చైత్ర", "వసంత", "ఎండాకాలం", "మీనం"},          {"వైశాఖ", "వసంత", "ఎండాకాలం", "మేషం"},
        {"జ్యేష్ట", "గ్రీష్మ", "ఎండాకాలం", "వృషభం"},       {"ఆషాడ", "గ్రీష్మ", "ఎండాకాలం", "మిధునం"},
        {"శ్రావణం", "వర్ష", "వర్షాకాలం", "కర్కాటకం"},      {"భాద్రపద", "వర్ష", "వర్షాకాలం", "సింహం"},
        {"ఆశ్వయుజ", "శరదృతువు", "వర్షాకాలం", "కన్య"},    {"కార్తీక", "శరదృతువు", "వర్షాకాలం", "తుల"},
        {"మార్గశిర", "హేమంత", "శీతాకాలం", "వృశ్చికము"},   {"పుష్య", "హేమంత", "శీతాకాలం", "ధనస్సు"},
        {"మాఘ", "శిశిర", "శీతాకాలం", "మకరము"},          {"ఫాల్గుణ", "శిశిర", "శీతాకాలం", "కుంభము"}};
    return masas;
}

const std::vector<std::string>& rituNames() {
    static const std::vector<std::string> names = {"వసంత", "గ్రీష్మ", "వర్ష", "శరదృతువు", "హేమంత", "శిశిర"};
    return names;
}

const std::vector<std::string>& kalamNames() {
    static const std::vector<std::string> names = {"ఎండాకాలం", "వర్షాకాలం", "శీతాకాలం"};
    return names;
}

const LeapMonth& leapMonth() {
    // A lunar month in which the sun enters no new sign takes the name of the
    // month after it, written as the added one; the sign rule does not name it.
    static const LeapMonth leap{{"అధికజ్యేష్ట", "గ్రీష్మ", "ఎండాకాలం", ""},
                                "వైశాఖ", "జ్యేష్ట", {2026, 5, 17}, {2026, 6, 15}};
    return leap;
}

std::optional<int> indexIn(const std::vector<std::string>& names, std::string_view name) {
    if (name.empty()) return std::nullopt;
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<int>(it - names.begin());
}

NotationSet notationSetOf(int year) { return year <= 2025 ? NotationSet::Y2025 : NotationSet::Y2026; }

}  // namespace almanac::check
