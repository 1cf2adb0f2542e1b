// Hindu and temple festivals kept on a tithi of their masa (amanta months).
// Each row: the part of the day its tithi must hold, the day of a vriddhi
// (First, Second) and of a kshaya (Begins: the day from whose sunrise the
// tithi runs; NextDay), then where the choice comes from. NS is the
// Nirnayasindhu, DS the Dharmasindhu, as Telugu almanacs apply them; "TG" and
// "AP" are the Telangana and Andhra Pradesh holiday lists, which Hyderabad
// follows where they part from the classical rule.
#include "almanac/festivals/tithi_rules.h"

namespace almanac {

const std::vector<TithiRule>& hinduFestivalRules() {
    using enum Prevails;
    constexpr auto kFestival = ObservanceKind::Festival;
    constexpr auto kHoliday = ObservanceKind::Holiday;
    constexpr int kFull = kFullMoonTithi;
    constexpr int kNew = kNewMoonTithi;
    constexpr Tie First = Tie::Earlier;
    constexpr Tie Second = Tie::Later;
    constexpr Lost Begins = Lost::DayItBegins;
    constexpr Lost NextDay = Lost::NextDay;
    constexpr auto kYear = Naming::WithYear;
    static const std::vector<TithiRule> rules = {
        // NS: the pratipada of sunrise; in vriddhi the first, in kshaya the day it begins (TG, AP: 19 Mar 2026).
        {"ఉగాది", regular(Chaitra), bright(1), AtSunrise, First, Begins, kFestival, 0, {}, kYear},
        {"వసంత నవరాత్రులు ప్రారంభం", regular(Chaitra), bright(1), AtSunrise, First, Begins, kFestival},
        // NS asks the navami of midday; TG, AP keep the navami of sunrise (27 Mar 2026), and so do we.
        {"శ్రీరామ నవమి", regular(Chaitra), bright(9), AtSunrise, First, Begins, kFestival},
        // The temple weds at the abhijit muhurta: the navami of midday (its notice: 26 Mar 2026).
        {"భద్రాచలం సీతారామ కల్యాణం", regular(Chaitra), bright(9), AtMidday, First, Begins, kFestival},
        {"వసంత నవరాత్రులు ముగింపు", regular(Chaitra), bright(9), AtSunrise, First, Begins, kFestival},
        // TG optional list: the trayodashi of sunrise.
        {"మహావీర్ జయంతి", regular(Chaitra), bright(13), AtSunrise, First, Begins, kFestival},
        // No rule of its own: the full moon of sunrise.
        {"హనుమాన్ విజయోత్సవం", regular(Chaitra), kFull, AtSunrise, First, Begins, kFestival},

        // DS: the tritiya of the morning; the temple's sandal rite the same morning.
        {"అక్షయ తృతీయ", regular(Vaishakha), bright(3), InMorning, First, Begins, kFestival},
        {"సింహాచలం చందనోత్సవం", regular(Vaishakha), bright(3), InMorning, First, Begins, kFestival},
        // No rule of its own: the panchami of sunrise.
        {"శంకర జయంతి", regular(Vaishakha), bright(5), AtSunrise, First, Begins, kFestival},
        // He appeared at dusk: the chaturdashi of the evening, the day holding more of it.
        {"నృసింహ జయంతి", regular(Vaishakha), bright(14), InEvening, Second, Begins, kFestival},
        // TG optional list: the full moon of sunrise.
        {"బుద్ధ పూర్ణిమ", regular(Vaishakha), kFull, AtSunrise, First, Begins, kFestival},
        {"అన్నమాచార్య జయంతి", regular(Vaishakha), kFull, AtSunrise, First, Begins, kFestival},
        // No rule of its own: the dashami of sunrise.
        {"హనుమజ్జయంతి", regular(Vaishakha), dark(10), AtSunrise, First, Begins, kFestival},

        // The river bath of the morning: the dashami of the morning.
        {"దశపాపహర దశమి", regular(Jyeshtha), bright(10), InMorning, First, Begins, kFestival},
        // The ploughing begins at the full moon of sunrise.
        {"ఏరువాక పౌర్ణమి", regular(Jyeshtha), kFull, AtSunrise, First, Begins, kFestival},

        // TG optional list: the dvitiya of sunrise (27 Jun 2025).
        {"జగన్నాథ రథయాత్ర", regular(Ashadha), bright(2), AtSunrise, First, Begins, kFestival},
        // With the ekadashi of sunrise, as the ekadashis are.
        {"చాతుర్మాస్య వ్రతం ప్రారంభం", regular(Ashadha), bright(11), AtSunrise, First, Begins, kFestival},
        // The full moon of sunrise.
        {"గురు పూర్ణిమ", regular(Ashadha), kFull, AtSunrise, First, Begins, kFestival},

        // The snake mounds are worshipped in the morning: the panchami of the morning.
        {"నాగ పంచమి", regular(Shravana), bright(5), InMorning, First, Begins, kFestival},
        // TG optional list: the full moon of sunrise (9 Aug 2025).
        {"రాఖీ పౌర్ణమి", regular(Shravana), kFull, AtSunrise, First, Begins, kFestival},
        // NS asks the ashtami of midnight; TG keeps the ashtami of sunrise (16 Aug 2025, 4 Sep 2026), and so do we.
        {"శ్రీ కృష్ణాష్టమి", regular(Shravana), dark(8), AtSunrise, First, Begins, kFestival},

        // NS: the chaturthi of midday, the first in vriddhi (TG, AP: 27 Aug 2025, 14 Sep 2026).
        {"వినాయక చవితి", regular(Bhadrapada), bright(4), AtMidday, First, Begins, kFestival},
        // DS: the panchami of midday.
        {"ఋషి పంచమి", regular(Bhadrapada), bright(5), AtMidday, First, Begins, kFestival},
        // The chaturdashi of sunrise; the idols go to the water the same day.
        {"అనంత చతుర్దశి", regular(Bhadrapada), bright(14), AtSunrise, First, Begins, kFestival},
        {"వినాయక నిమజ్జనం", regular(Bhadrapada), bright(14), AtSunrise, First, Begins, kFestival},
        // The fortnight of the fathers opens with the pratipada of the afternoon, the hour of shraddha.
        {"మహాలయ పక్షం ప్రారంభం", regular(Bhadrapada), dark(1), InAfternoon, First, Begins, kFestival},
        // DS: the amavasya of the afternoon, the hour of shraddha.
        {"మహాలయ అమావాస్య", regular(Bhadrapada), kNew, InAfternoon, First, Begins, kFestival},
        // Played in the evening: the amavasya of the evening (TG: 21 Sep 2025).
        {"ఎంగిలి పూల బతుకమ్మ (బతుకమ్మ ప్రారంభం)", regular(Bhadrapada), kNew, InEvening, Second, Begins, kFestival},

        // DS: the kalasha is set up on the pratipada of the morning; in kshaya the day it begins.
        {"దేవీ నవరాత్రులు ప్రారంభం", regular(Ashvayuja), bright(1), InMorning, First, Begins, kFestival},
        // Kept with Saddula Bathukamma on the ashtami of the evening (TG 30 Sep 2025; AP 18 Oct 2026).
        {"దుర్గాష్టమి", regular(Ashvayuja), bright(8), InEvening, Second, Begins, kFestival},
        // Played in the evening: the ashtami of the evening (TG: 18 Oct 2026).
        {"సద్దుల బతుకమ్మ (బతుకమ్మ ముగింపు)", regular(Ashvayuja), bright(8), InEvening, Second, Begins, kFestival},
        // TG optional list: the navami of sunrise (1 Oct 2025).
        {"మహర్నవమి", regular(Ashvayuja), bright(9), AtSunrise, First, Begins, kFestival},
        // NS: the dashami of the afternoon (TG: 2 Oct 2025, 20 Oct 2026).
        {"విజయదశమి", regular(Ashvayuja), bright(10), InAfternoon, First, Begins, kFestival},
        {"విజయదశమి మరుసటి రోజు", regular(Ashvayuja), bright(10), InAfternoon, First, Begins, kHoliday, 1},
        // The full moon of sunrise.
        {"వాల్మీకి జయంతి", regular(Ashvayuja), kFull, AtSunrise, First, Begins, kFestival},
        // The fast is broken when the moon rises: the tritiya of moonrise.
        {"అట్లతద్ది", regular(Ashvayuja), dark(3), AtMoonrise, First, Begins, kFestival},
        // NS: the lamp for Yama at the trayodashi of pradosha.
        {"ధన త్రయోదశి", regular(Ashvayuja), dark(13), AtPradosha, First, Begins, kFestival},
        // NS: the bath before dawn on the chaturdashi of sunrise (TG optional 8 Nov 2026; see the state's days).
        {"నరక చతుర్దశి", regular(Ashvayuja), dark(14), AtSunrise, First, Begins, kFestival},
        // NS: the lamps of the amavasya of pradosha, the second in vriddhi (TG: 20 Oct 2025, 8 Nov 2026).
        {"దీపావళి", regular(Ashvayuja), kNew, AtPradosha, Second, Begins, kFestival},

        // The month's dawn bath begins on the first sunrise of Karthika.
        {"కార్తీక మాసం ప్రారంభం", regular(Karthika), bright(1), AtSunrise, First, NextDay, kFestival},
        // NS: Yama's dvitiya is the dvitiya of the afternoon, when the meal is taken.
        {"భగినీ హస్త భోజనం", regular(Karthika), bright(2), InAfternoon, First, Begins, kFestival},
        // The snake mounds are worshipped in the morning: the chaturthi of the morning.
        {"నాగుల చవితి", regular(Karthika), bright(4), InMorning, First, Begins, kFestival},
        // The tulasi wedding at the dvadashi of pradosha.
        {"క్షీరాబ్ది ద్వాదశి", regular(Karthika), bright(12), AtPradosha, First, Begins, kFestival},
        // The vow ends with the dvadashi of sunrise, the parana.
        {"చాతుర్మాస్య వ్రతం ముగింపు", regular(Karthika), bright(12), AtSunrise, First, Begins, kFestival},
        // TG: the full moon of sunrise (5 Nov 2025, 24 Nov 2026).
        {"కార్తీక పౌర్ణమి", regular(Karthika), kFull, AtSunrise, First, Begins, kFestival},
        {"గురునానక్ జయంతి", regular(Karthika), kFull, AtSunrise, First, Begins, kHoliday},
        // The month's last day: the amavasya of sunrise.
        {"కార్తీక మాసం ముగింపు", regular(Karthika), kNew, AtSunrise, First, Begins, kFestival},

        // No rule of its own: the shashti of sunrise.
        {"సుబ్రహ్మణ్య షష్టి", regular(Margashira), bright(6), AtSunrise, First, Begins, kFestival},
        // With the ekadashi of sunrise.
        {"గీతా జయంతి", regular(Margashira), bright(11), AtSunrise, First, Begins, kFestival},
        // Datta was born at dusk: the full moon of pradosha.
        {"దత్త జయంతి", regular(Margashira), kFull, AtPradosha, First, Begins, kFestival},

        // No rule of its own: the panchami of sunrise.
        {"త్యాగరాజ ఆరాధన", regular(Pushya), dark(5), AtSunrise, First, Begins, kFestival},
        // The dawn bath at the sea-mouth on Pushya's last day: the amavasya of sunrise.
        {"చొల్లంగి అమావాస్య", regular(Pushya), kNew, AtSunrise, First, Begins, kFestival},

        // DS: the panchami of the morning (TG optional: 3 Feb 2025, 23 Jan 2026).
        {"వసంత పంచమి", regular(Magha), bright(5), InMorning, First, Begins, kFestival},
        // NS: the saptami of sunrise, the bath at arunodaya.
        {"రథ సప్తమి", regular(Magha), bright(7), AtSunrise, First, Begins, kFestival},
        // DS: the tarpana for Bhishma at the ashtami of midday.
        {"భీష్మాష్టమి", regular(Magha), bright(8), AtMidday, First, Begins, kFestival},
        // The bath of the full moon of sunrise.
        {"మాఘ పౌర్ణమి", regular(Magha), kFull, AtSunrise, First, Begins, kFestival},
        // NS: the chaturdashi of midnight (TG: 26 Feb 2025, 15 Feb 2026).
        {"మహా శివరాత్రి", regular(Magha), dark(14), AtMidnight, First, Begins, kFestival},

        // No rule of their own: the tithi of sunrise.
        {"యాదగిరిగుట్ట బ్రహ్మోత్సవాలు ప్రారంభం", regular(Phalguna), bright(2), AtSunrise, First, Begins, kFestival},
        {"రామకృష్ణ పరమహంస జయంతి", regular(Phalguna), bright(2), AtSunrise, First, Begins, kFestival},
        {"యాదగిరిగుట్ట బ్రహ్మోత్సవాలు ముగింపు", regular(Phalguna), bright(12), AtSunrise, First, Begins, kFestival},
        // NS: the fire at the full moon of pradosha; colours are played the morning after (TG: 14 Mar 2025, 3 Mar 2026).
        {"కామ దహనం", regular(Phalguna), kFull, AtPradosha, First, Begins, kFestival},
        {"హోలీ", regular(Phalguna), kFull, AtPradosha, First, Begins, kFestival, 1},
    };
    return rules;
}

}  // namespace almanac
