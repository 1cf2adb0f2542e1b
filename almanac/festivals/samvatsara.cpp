#include "almanac/festivals/samvatsara.h"

#include <array>

namespace almanac {
namespace {

// Prabhava first; the cycle last began with the Prabhava of 1987.
constexpr int kPrabhavaYear = 1987;
constexpr std::array<std::string_view, 60> kNames = {
    "ప్రభవ",   "విభవ",    "శుక్ల",     "ప్రమోదూత",  "ప్రజోత్పత్తి", "ఆంగీరస",  "శ్రీముఖ",   "భావ",      "యువ",     "ధాత",
    "ఈశ్వర",   "బహుధాన్య", "ప్రమాది",   "విక్రమ",    "వృష",       "చిత్రభాను", "స్వభాను",  "తారణ",     "పార్థివ",   "వ్యయ",
    "సర్వజిత్", "సర్వధారి", "విరోధి",    "వికృతి",    "ఖర",        "నందన",    "విజయ",     "జయ",      "మన్మథ",    "దుర్ముఖి",
    "హేవిళంబి", "విళంబి",   "వికారి",    "శార్వరి",    "ప్లవ",       "శుభకృత్",  "శోభకృత్",   "క్రోధి",     "విశ్వావసు",  "పరాభవ",
    "ప్లవంగ",   "కీలక",    "సౌమ్య",    "సాధారణ",   "విరోధికృత్", "పరీధావి",  "ప్రమాదీచ",  "ఆనంద",    "రాక్షస",   "నల",
    "పింగళ",   "కాళయుక్తి", "సిద్ధార్థి", "రౌద్రి",     "దుర్మతి",    "దుందుభి",  "రుధిరోద్గారి", "రక్తాక్షి", "క్రోధన",   "అక్షయ",
};

}  // namespace

std::string_view samvatsaraName(int gregorianYear) {
    const int n = static_cast<int>(kNames.size());
    return kNames[static_cast<std::size_t>(((gregorianYear - kPrabhavaYear) % n + n) % n)];
}

std::string withYearName(std::string_view observance, int gregorianYear) {
    std::string name = "శ్రీ ";
    name += samvatsaraName(gregorianYear);
    name += " నామ సంవత్సర ";
    name += observance;
    return name;
}

}  // namespace almanac
