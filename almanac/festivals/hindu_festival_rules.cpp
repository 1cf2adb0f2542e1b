// Hindu and temple festivals kept on a tithi of their masa (amanta months).
// Most are kept on the tithi of the day (the tithi at sunrise), as the
// state's holidays are; the others say where their tithi must prevail.
#include "almanac/festivals/tithi_rules.h"

namespace almanac {

const std::vector<TithiRule>& hinduFestivalRules() {
    using enum Prevails;
    constexpr auto kFestival = ObservanceKind::Festival;
    constexpr int kFull = kFullMoonTithi;
    constexpr int kNew = kNewMoonTithi;
    constexpr Lost kFirstSunrise = Lost::NextDay;
    static const std::vector<TithiRule> rules = {
        // The year begins on the first sunrise of Chaitra.
        {"ఉగాది", regular(Chaitra), bright(1), AtSunrise, kFestival, kFirstSunrise},
        {"వసంత నవరాత్రులు ప్రారంభం", regular(Chaitra), bright(1), AtSunrise, kFestival, kFirstSunrise},
        {"శ్రీరామ నవమి", regular(Chaitra), bright(9), AtSunrise, kFestival},
        {"భద్రాచలం సీతారామ కల్యాణం", regular(Chaitra), bright(9), AtSunrise, kFestival},
        {"వసంత నవరాత్రులు ముగింపు", regular(Chaitra), bright(9), AtSunrise, kFestival},
        {"మహావీర్ జయంతి", regular(Chaitra), bright(13), AtSunrise, kFestival},
        {"హనుమాన్ విజయోత్సవం", regular(Chaitra), kFull, AtSunrise, kFestival},

        {"అక్షయ తృతీయ", regular(Vaishakha), bright(3), AtSunrise, kFestival},
        {"సింహాచలం చందనోత్సవం", regular(Vaishakha), bright(3), AtSunrise, kFestival},
        {"శంకర జయంతి", regular(Vaishakha), bright(5), AtSunrise, kFestival},
        {"నృసింహ జయంతి", regular(Vaishakha), bright(14), AtSunset, kFestival},
        {"బుద్ధ పూర్ణిమ", regular(Vaishakha), kFull, AtSunrise, kFestival},
        {"అన్నమాచార్య జయంతి", regular(Vaishakha), kFull, AtSunrise, kFestival},
        {"హనుమజ్జయంతి", regular(Vaishakha), dark(10), AtSunrise, kFestival},

        {"దశపాపహర దశమి", regular(Jyeshtha), bright(10), AtSunrise, kFestival},
        {"ఏరువాక పౌర్ణమి", regular(Jyeshtha), kFull, AtSunrise, kFestival},

        {"జగన్నాథ రథయాత్ర", regular(Ashadha), bright(2), AtSunrise, kFestival},
        {"చాతుర్మాస్య వ్రతం ప్రారంభం", regular(Ashadha), bright(11), AtSunrise, kFestival},
        {"గురు పూర్ణిమ", regular(Ashadha), kFull, AtSunrise, kFestival},

        {"నాగ పంచమి", regular(Shravana), bright(5), AtSunrise, kFestival},
        {"రాఖీ పౌర్ణమి", regular(Shravana), kFull, AtSunrise, kFestival},
        {"శ్రీ కృష్ణాష్టమి", regular(Shravana), dark(8), AtSunrise, kFestival},

        {"వినాయక చవితి", regular(Bhadrapada), bright(4), AtSunrise, kFestival},
        {"ఋషి పంచమి", regular(Bhadrapada), bright(5), AtSunrise, kFestival},
        {"అనంత చతుర్దశి", regular(Bhadrapada), bright(14), AtSunrise, kFestival},
        {"వినాయక నిమజ్జనం", regular(Bhadrapada), bright(14), AtSunrise, kFestival},
        {"మహాలయ పక్షం ప్రారంభం", regular(Bhadrapada), dark(1), AtSunrise, kFestival},
        {"మహాలయ అమావాస్య", regular(Bhadrapada), kNew, AtSunrise, kFestival},
        {"ఎంగిలి పూల బతుకమ్మ (బతుకమ్మ ప్రారంభం)", regular(Bhadrapada), kNew, AtSunrise, kFestival},

        {"దేవీ నవరాత్రులు ప్రారంభం", regular(Ashvayuja), bright(1), AtSunrise, kFestival, kFirstSunrise},
        {"దుర్గాష్టమి", regular(Ashvayuja), bright(8), AtSunrise, kFestival},
        {"సద్దుల బతుకమ్మ (బతుకమ్మ ముగింపు)", regular(Ashvayuja), bright(8), AtSunrise, kFestival},
        {"మహర్నవమి", regular(Ashvayuja), bright(9), AtSunrise, kFestival},
        {"విజయదశమి", regular(Ashvayuja), bright(10), InAfternoon, kFestival},
        {"విజయదశమి మరుసటి రోజు", regular(Ashvayuja), bright(10), InAfternoon, ObservanceKind::Holiday, Lost::DayItBegins,
         Tie::Earlier, 1},
        {"వాల్మీకి జయంతి", regular(Ashvayuja), kFull, AtSunrise, kFestival},
        {"అట్లతద్ది", regular(Ashvayuja), dark(3), AtMoonrise, kFestival},
        {"ధన త్రయోదశి", regular(Ashvayuja), dark(13), AtPradosha, kFestival},
        {"నరక చతుర్దశి", regular(Ashvayuja), dark(14), AtSunrise, kFestival},
        {"దీపావళి", regular(Ashvayuja), kNew, AtPradosha, kFestival},

        {"కార్తీక మాసం ప్రారంభం", regular(Karthika), bright(1), AtSunrise, kFestival, kFirstSunrise},
        {"భగినీ హస్త భోజనం", regular(Karthika), bright(2), AtSunrise, kFestival},
        {"నాగుల చవితి", regular(Karthika), bright(4), AtSunrise, kFestival},
        {"క్షీరాబ్ది ద్వాదశి", regular(Karthika), bright(12), AtSunrise, kFestival},
        {"చాతుర్మాస్య వ్రతం ముగింపు", regular(Karthika), bright(12), AtSunrise, kFestival},
        {"కార్తీక పౌర్ణమి", regular(Karthika), kFull, AtSunrise, kFestival},
        {"గురునానక్ జయంతి", regular(Karthika), kFull, AtSunrise, ObservanceKind::Holiday},
        {"కార్తీక మాసం ముగింపు", regular(Karthika), kNew, AtSunrise, kFestival},

        {"సుబ్రహ్మణ్య షష్టి", regular(Margashira), bright(6), AtSunrise, kFestival},
        {"గీతా జయంతి", regular(Margashira), bright(11), AtSunrise, kFestival},
        {"దత్త జయంతి", regular(Margashira), kFull, AtSunrise, kFestival},

        {"త్యాగరాజ ఆరాధన", regular(Pushya), dark(5), AtSunrise, kFestival},

        {"వసంత పంచమి", regular(Magha), bright(5), AtSunrise, kFestival},
        {"రథ సప్తమి", regular(Magha), bright(7), AtSunrise, kFestival},
        {"భీష్మాష్టమి", regular(Magha), bright(8), AtSunrise, kFestival},
        {"మాఘ పౌర్ణమి", regular(Magha), kFull, AtSunrise, kFestival},
        {"మహా శివరాత్రి", regular(Magha), dark(14), AtMidnight, kFestival},
        {"చొల్లంగి అమావాస్య", regular(Magha), kNew, AtSunrise, kFestival},

        {"యాదగిరిగుట్ట బ్రహ్మోత్సవాలు ప్రారంభం", regular(Phalguna), bright(2), AtSunrise, kFestival},
        {"రామకృష్ణ పరమహంస జయంతి", regular(Phalguna), bright(2), AtSunrise, kFestival},
        {"యాదగిరిగుట్ట బ్రహ్మోత్సవాలు ముగింపు", regular(Phalguna), bright(12), AtSunrise, kFestival},
        {"కామ దహనం", regular(Phalguna), kFull, AtPradosha, kFestival},
        // Colours are played the morning after the fire.
        {"హోలీ", regular(Phalguna), kFull, AtPradosha, kFestival, Lost::DayItBegins, Tie::Earlier, 1},
    };
    return rules;
}

}  // namespace almanac
