#include "almanac/forecast/phrase_bank.h"

#include <array>
#include <stdexcept>

namespace almanac::forecast {
namespace {

struct AreaSentence {
    Area area;
    Outlook outlook;
    int house;  // the lead planet's house it speaks of; 0 for any house
    std::string_view key;
    std::string_view text;
};

// The first sentence whose house matches the lead planet's is taken, then the
// one for any house.
constexpr AreaSentence kAreaSentences[] = {
    {Area::Work, Outlook::Favourable, 10, "work.recognition", "ఉద్యోగంలో గుర్తింపు లభిస్తుంది."},
    {Area::Work, Outlook::Favourable, 11, "work.promotion", "ఉద్యోగంలో పదోన్నతికి అవకాశం ఉంది."},
    {Area::Work, Outlook::Favourable, 6, "work.employment", "నిరుద్యోగులకు ఉద్యోగం లభిస్తుంది."},
    {Area::Work, Outlook::Favourable, 3, "work.success", "చేపట్టిన పనులు విజయవంతమవుతాయి."},
    {Area::Work, Outlook::Favourable, 9, "work.change", "ఉద్యోగంలో అనుకూలమైన మార్పులు ఉంటాయి."},
    {Area::Work, Outlook::Favourable, 0, "work.good", "ఉద్యోగంలో అనుకూలత ఉంటుంది."},
    {Area::Work, Outlook::Unfavourable, 10, "work.burden", "ఉద్యోగంలో పనిభారం పెరుగుతుంది."},
    {Area::Work, Outlook::Unfavourable, 8, "work.trouble", "ఉద్యోగంలో అనుకోని ఇబ్బందులు ఎదురవుతాయి."},
    {Area::Work, Outlook::Unfavourable, 1, "work.toil", "పనులలో శ్రమ పెరుగుతుంది."},
    {Area::Work, Outlook::Unfavourable, 3, "work.delay", "పనులు ఆలస్యంగా పూర్తవుతాయి."},
    {Area::Work, Outlook::Unfavourable, 0, "work.strain", "ఉద్యోగంలో ఒత్తిడి ఉంటుంది."},
    {Area::Work, Outlook::Mixed, 0, "work.mixed", "ఉద్యోగంలో ఒడిదుడుకులు ఉన్నా నిలదొక్కుకుంటారు."},
    {Area::Work, Outlook::Quiet, 0, "work.steady", "ఉద్యోగం సాధారణంగా సాగుతుంది."},

    {Area::Trade, Outlook::Favourable, 7, "trade.partners", "భాగస్వామ్య వ్యాపారాలు కలిసివస్తాయి."},
    {Area::Trade, Outlook::Favourable, 11, "trade.profit", "వ్యాపారంలో లాభాలు పెరుగుతాయి."},
    {Area::Trade, Outlook::Favourable, 10, "trade.name", "వ్యాపారంలో మంచి పేరు వస్తుంది."},
    {Area::Trade, Outlook::Favourable, 0, "trade.good", "వ్యాపారాలు లాభసాటిగా సాగుతాయి."},
    {Area::Trade, Outlook::Unfavourable, 7, "trade.partnerRift", "వ్యాపార భాగస్వాములతో విభేదాలు రావచ్చు."},
    {Area::Trade, Outlook::Unfavourable, 10, "trade.competition", "వ్యాపారంలో పోటీ పెరుగుతుంది."},
    {Area::Trade, Outlook::Unfavourable, 0, "trade.caution", "కొత్త పెట్టుబడులు ఆలోచించి పెట్టండి."},
    {Area::Trade, Outlook::Mixed, 0, "trade.mixed", "వ్యాపారం నిదానంగా సాగుతుంది."},
    {Area::Trade, Outlook::Quiet, 0, "trade.steady", "వ్యాపారాలు యథాతథంగా సాగుతాయి."},

    {Area::Money, Outlook::Favourable, 11, "money.income", "ఆదాయం పెరుగుతుంది."},
    {Area::Money, Outlook::Favourable, 6, "money.debtsCleared", "రుణబాధలు తీరుతాయి."},
    {Area::Money, Outlook::Favourable, 2, "money.gain", "ధనలాభం కలుగుతుంది."},
    {Area::Money, Outlook::Favourable, 9, "money.windfall", "అనుకోని ధనలాభం ఉంటుంది."},
    {Area::Money, Outlook::Favourable, 5, "money.investments", "పెట్టుబడులు లాభిస్తాయి."},
    {Area::Money, Outlook::Favourable, 0, "money.good", "ఆర్థికంగా బలపడతారు."},
    {Area::Money, Outlook::Unfavourable, 12, "money.expenses", "ఖర్చులు అదుపు తప్పుతాయి."},
    {Area::Money, Outlook::Unfavourable, 8, "money.loss", "ధననష్టం జరిగే సూచనలు ఉన్నాయి."},
    {Area::Money, Outlook::Unfavourable, 6, "money.debts", "అప్పులు చేయవలసి వస్తుంది."},
    {Area::Money, Outlook::Unfavourable, 2, "money.strain", "ఆర్థిక ఇబ్బందులు ఎదురవుతాయి."},
    {Area::Money, Outlook::Unfavourable, 0, "money.outgo", "ఆదాయానికి మించి ఖర్చులు ఉంటాయి."},
    {Area::Money, Outlook::Mixed, 0, "money.mixed", "ఆదాయం ఉన్నా ఖర్చులు కూడా ఉంటాయి."},
    {Area::Money, Outlook::Quiet, 0, "money.steady", "ఆర్థిక పరిస్థితి నిలకడగా ఉంటుంది."},

    {Area::Family, Outlook::Favourable, 7, "family.marriage", "వివాహ ప్రయత్నాలు ఫలిస్తాయి."},
    {Area::Family, Outlook::Favourable, 5, "family.children", "సంతానం వల్ల సంతోషం కలుగుతుంది."},
    {Area::Family, Outlook::Favourable, 2, "family.harmony", "కుటుంబంలో సంతోషం నెలకొంటుంది."},
    {Area::Family, Outlook::Favourable, 11, "family.relatives", "బంధుమిత్రుల సహకారం లభిస్తుంది."},
    {Area::Family, Outlook::Favourable, 0, "family.good", "కుటుంబ సభ్యులతో ఆనందంగా గడుపుతారు."},
    {Area::Family, Outlook::Unfavourable, 7, "family.spouse", "జీవిత భాగస్వామితో మనస్పర్థలు రావచ్చు."},
    {Area::Family, Outlook::Unfavourable, 4, "family.relativesRift", "బంధువులతో విభేదాలు తలెత్తుతాయి."},
    {Area::Family, Outlook::Unfavourable, 5, "family.childrenWorry", "సంతానం విషయంలో ఆందోళన ఉంటుంది."},
    {Area::Family, Outlook::Unfavourable, 2, "family.quarrels", "కుటుంబంలో చిన్న కలహాలు రావచ్చు."},
    {Area::Family, Outlook::Unfavourable, 0, "family.patience", "కుటుంబ విషయాలలో ఓర్పు అవసరం."},
    {Area::Family, Outlook::Mixed, 0, "family.mixed", "కుటుంబంలో అప్పుడప్పుడు చికాకులు ఉంటాయి."},
    {Area::Family, Outlook::Quiet, 0, "family.steady", "కుటుంబ జీవితం ప్రశాంతంగా ఉంటుంది."},

    {Area::Health, Outlook::Favourable, 6, "health.recovery", "అనారోగ్యం నుంచి కోలుకుంటారు."},
    {Area::Health, Outlook::Favourable, 3, "health.vigour", "ఉత్సాహంగా ఉంటారు."},
    {Area::Health, Outlook::Favourable, 0, "health.good", "ఆరోగ్యం బాగుంటుంది."},
    {Area::Health, Outlook::Unfavourable, 8, "health.care", "ఆరోగ్యం విషయంలో జాగ్రత్త వహించండి."},
    {Area::Health, Outlook::Unfavourable, 1, "health.fatigue", "అలసట, నీరసం బాధిస్తాయి."},
    {Area::Health, Outlook::Unfavourable, 12, "health.sleep", "నిద్రలేమి బాధిస్తుంది."},
    {Area::Health, Outlook::Unfavourable, 4, "health.stress", "మానసిక ఒత్తిడి ఉంటుంది."},
    {Area::Health, Outlook::Unfavourable, 0, "health.attention", "ఆరోగ్యం పట్ల శ్రద్ధ వహించండి."},
    {Area::Health, Outlook::Mixed, 0, "health.mixed", "ఆరోగ్యం సామాన్యంగా ఉంటుంది."},
    {Area::Health, Outlook::Quiet, 0, "health.steady", "ఆరోగ్యం నిలకడగా ఉంటుంది."},

    {Area::Travel, Outlook::Favourable, 9, "travel.pilgrimage", "తీర్థయాత్రలు చేస్తారు."},
    {Area::Travel, Outlook::Favourable, 3, "travel.fruitful", "ప్రయాణాలు కలిసివస్తాయి."},
    {Area::Travel, Outlook::Favourable, 0, "travel.good", "ప్రయాణాలు లాభిస్తాయి."},
    {Area::Travel, Outlook::Unfavourable, 12, "travel.postpone", "దూరప్రయాణాలు వాయిదా వేయండి."},
    {Area::Travel, Outlook::Unfavourable, 8, "travel.care", "ప్రయాణాలలో జాగ్రత్త అవసరం."},
    {Area::Travel, Outlook::Unfavourable, 1, "travel.needless", "అనవసర ప్రయాణాలు చేయవలసి వస్తుంది."},
    {Area::Travel, Outlook::Unfavourable, 0, "travel.obstacles", "ప్రయాణాలలో ఆటంకాలు ఎదురవుతాయి."},
    {Area::Travel, Outlook::Mixed, 0, "travel.mixed", "ప్రయాణాలు సామాన్య ఫలితాలు ఇస్తాయి."},
    {Area::Travel, Outlook::Quiet, 0, "travel.steady", "ప్రయాణాలు సాధారణంగా ఉంటాయి."},

    {Area::Property, Outlook::Favourable, 11, "property.land", "భూమి కొనుగోలు ప్రయత్నాలు ఫలిస్తాయి."},
    {Area::Property, Outlook::Favourable, 3, "property.vehicle", "వాహనయోగం ఉంది."},
    {Area::Property, Outlook::Favourable, 0, "property.house", "ఇంటి నిర్మాణ పనులు ముందుకు సాగుతాయి."},
    {Area::Property, Outlook::Unfavourable, 4, "property.home", "ఇంటి విషయాలలో చికాకులు ఎదురవుతాయి."},
    {Area::Property, Outlook::Unfavourable, 8, "property.vehicleCare", "వాహనాలు నడిపేటప్పుడు జాగ్రత్త."},
    {Area::Property, Outlook::Unfavourable, 0, "property.delay", "స్థిరాస్తి వ్యవహారాలు వాయిదా పడతాయి."},
    {Area::Property, Outlook::Mixed, 0, "property.mixed", "ఆస్తి వ్యవహారాలు నెమ్మదిగా సాగుతాయి."},
    {Area::Property, Outlook::Quiet, 0, "property.steady", "ఆస్తి వ్యవహారాలు యథాతథంగా ఉంటాయి."},

    {Area::Officials, Outlook::Favourable, 6, "officials.courts", "కోర్టు వ్యవహారాలు అనుకూలిస్తాయి."},
    {Area::Officials, Outlook::Favourable, 10, "officials.politics", "రాజకీయ రంగంలోని వారికి గుర్తింపు లభిస్తుంది."},
    {Area::Officials, Outlook::Favourable, 11, "officials.government", "ప్రభుత్వ పనులు సులువుగా పూర్తవుతాయి."},
    {Area::Officials, Outlook::Favourable, 0, "officials.support", "అధికారుల సహకారం లభిస్తుంది."},
    {Area::Officials, Outlook::Unfavourable, 8, "officials.courtDelay", "కోర్టు వ్యవహారాలలో జాప్యం జరుగుతుంది."},
    {Area::Officials, Outlook::Unfavourable, 10, "officials.friction", "అధికారులతో విభేదాలు రావచ్చు."},
    {Area::Officials, Outlook::Unfavourable, 6, "officials.rivals", "శత్రువుల వల్ల ఇబ్బందులు కలుగుతాయి."},
    {Area::Officials, Outlook::Unfavourable, 9, "officials.governmentDelay", "ప్రభుత్వ పనులలో జాప్యం జరుగుతుంది."},
    {Area::Officials, Outlook::Unfavourable, 0, "officials.care", "అధికారులతో జాగ్రత్తగా మెలగండి."},
    {Area::Officials, Outlook::Mixed, 0, "officials.mixed", "ప్రభుత్వ పనులు నెమ్మదిగా సాగుతాయి."},
    {Area::Officials, Outlook::Quiet, 0, "officials.steady", "అధికారులతో సత్సంబంధాలు కొనసాగుతాయి."},

    {Area::Studies, Outlook::Favourable, 5, "studies.excel", "విద్యార్థులు చదువులో రాణిస్తారు."},
    {Area::Studies, Outlook::Favourable, 9, "studies.higher", "ఉన్నత విద్యకు అవకాశాలు లభిస్తాయి."},
    {Area::Studies, Outlook::Favourable, 0, "studies.good", "విద్యార్థులకు అనుకూల సమయం."},
    {Area::Studies, Outlook::Unfavourable, 5, "studies.focus", "విద్యార్థులు చదువుపై శ్రద్ధ పెట్టాలి."},
    {Area::Studies, Outlook::Unfavourable, 0, "studies.concentration", "చదువులో ఏకాగ్రత తగ్గుతుంది."},
    {Area::Studies, Outlook::Mixed, 0, "studies.mixed", "విద్యార్థులు మరింత శ్రమించాలి."},
    {Area::Studies, Outlook::Quiet, 0, "studies.steady", "చదువులు సాఫీగా సాగుతాయి."},

    {Area::Worship, Outlook::Favourable, 9, "worship.rites", "దైవకార్యాలలో పాల్గొంటారు."},
    {Area::Worship, Outlook::Favourable, 12, "worship.spiritual", "ఆధ్యాత్మిక చింతన పెరుగుతుంది."},
    {Area::Worship, Outlook::Favourable, 5, "worship.charity", "పుణ్యకార్యాలు చేస్తారు."},
    {Area::Worship, Outlook::Favourable, 0, "worship.grace", "దైవానుగ్రహం ఉంటుంది."},
    {Area::Worship, Outlook::Unfavourable, 0, "worship.obstacles", "దైవకార్యాలకు ఆటంకాలు కలుగుతాయి."},
    {Area::Worship, Outlook::Mixed, 0, "worship.mixed", "దైవచింతనతో మనశ్శాంతి పొందుతారు."},
    {Area::Worship, Outlook::Quiet, 0, "worship.steady", "దైవదర్శనం చేసుకుంటారు."},
};

// The houses in the locative, the sign itself first.
constexpr std::array<std::string_view, 12> kHouseLocatives = {
    "జన్మరాశిలో",     "ధనస్థానంలో",    "తృతీయస్థానంలో", "చతుర్థస్థానంలో",
    "పంచమస్థానంలో",   "షష్ఠస్థానంలో",   "సప్తమస్థానంలో",  "అష్టమస్థానంలో",
    "భాగ్యస్థానంలో",   "దశమస్థానంలో",    "లాభస్థానంలో",   "వ్యయస్థానంలో"};

// A house favours the sign when the planet's row there has more good matters than bad.
bool favours(Planet planet, int house) {
    int balance = 0;
    for (Area area : kAreas) balance += static_cast<int>(gocharaVerdict(planet, house, area));
    return balance > 0;
}

Phrase phrase(std::string_view key, std::string_view text) { return {std::string(key), std::string(text)}; }

}  // namespace

Phrase areaPhrase(const AreaJudgement& judgement) {
    const AreaSentence* anyHouse = nullptr;
    for (const auto& s : kAreaSentences) {
        if (s.area != judgement.area || s.outlook != judgement.outlook) continue;
        if (s.house == judgement.leadHouse) return phrase(s.key, s.text);
        if (s.house == 0 && !anyHouse) anyHouse = &s;
    }
    if (!anyHouse) throw std::logic_error("no sentence for a matter's outlook");
    return phrase(anyHouse->key, anyHouse->text);
}

Phrase openingPhrase(Tone tone) {
    switch (tone) {
        case Tone::Excellent: return phrase("opening.excellent", "ఈ నెల మీకు అన్నివిధాలా కలిసివస్తుంది.");
        case Tone::Good: return phrase("opening.good", "ఈ నెల మీకు అనుకూలంగా ఉంటుంది.");
        case Tone::Mixed: return phrase("opening.mixed", "ఈ నెల మిశ్రమ ఫలితాలు ఉంటాయి.");
        case Tone::Guarded: return phrase("opening.guarded", "ఈ నెల కొంత జాగ్రత్తగా ఉండండి.");
        case Tone::Hard: return phrase("opening.hard", "ఈ నెల ఆచితూచి అడుగు వేయండి.");
    }
    throw std::logic_error("tone");
}

Phrase jupiterPhrase(int house) {
    const bool good = favours(Planet::Jupiter, house);
    return {"jupiter." + std::to_string(house) + (good ? ".good" : ".bad"),
            std::string(kHouseLocatives.at(house - 1)) + " గురు సంచారం " + (good ? "అనుకూలం." : "ప్రతికూలం.")};
}

Phrase saturnPhrase(int house) {
    switch (house) {
        case 12:
        case 1:
        case 2: return phrase("saturn.sevenAndAHalf", "ఏలినాటి శని నడుస్తోంది.");
        case 4: return phrase("saturn.fourth", "అర్ధాష్టమ శని నడుస్తోంది.");
        case 8: return phrase("saturn.eighth", "అష్టమ శని నడుస్తోంది.");
        default: return {};
    }
}

Phrase sunPhrase(int house) {
    // The sun's classical results by house: good in 3, 6, 10 and 11.
    static constexpr std::array<std::string_view, 12> kSecondHalf = {
        "ద్వితీయార్ధంలో శ్రమ, అలసట పెరుగుతాయి.",
        "ద్వితీయార్ధంలో మాటల వల్ల మనస్పర్థలు రావచ్చు.",
        "ద్వితీయార్ధంలో ధైర్యంగా ముందడుగు వేస్తారు.",
        "ద్వితీయార్ధంలో మనశ్శాంతి తగ్గుతుంది.",
        "ద్వితీయార్ధంలో ఆలోచనలు చికాకు పెడతాయి.",
        "ద్వితీయార్ధంలో శత్రువులపై విజయం సాధిస్తారు.",
        "ద్వితీయార్ధంలో ప్రయాణాలలో అలసట కలుగుతుంది.",
        "ద్వితీయార్ధంలో అనవసర భయాందోళనలు ఉంటాయి.",
        "ద్వితీయార్ధంలో పెద్దలతో మాటపట్టింపులు రావచ్చు.",
        "ద్వితీయార్ధంలో పనులలో విజయం లభిస్తుంది.",
        "ద్వితీయార్ధంలో ధనలాభం, గౌరవం లభిస్తాయి.",
        "ద్వితీయార్ధంలో ఖర్చులు పెరుగుతాయి.",
    };
    return {"sun." + std::to_string(house), std::string(kSecondHalf.at(house - 1))};
}

Phrase remedyPhrase(const Affliction& affliction) {
    if (!affliction.any) return phrase("remedy.none", "ఇష్టదైవాన్ని స్మరించండి.");
    switch (affliction.planet) {
        case Planet::Jupiter: return phrase("remedy.jupiter", "గురువారం దక్షిణామూర్తిని పూజించండి.");
        case Planet::Saturn: return phrase("remedy.saturn", "శనివారం ఆంజనేయస్వామిని పూజించండి.");
        case Planet::Rahu: return phrase("remedy.rahu", "దుర్గాదేవిని ఆరాధించండి.");
        case Planet::Ketu: return phrase("remedy.ketu", "గణపతిని పూజించండి.");
        case Planet::Mars: return phrase("remedy.mars", "మంగళవారం సుబ్రహ్మణ్యస్వామిని పూజించండి.");
        case Planet::Sun: return phrase("remedy.sun", "ఆదిత్య హృదయం పఠించండి.");
    }
    throw std::logic_error("planet");
}

}  // namespace almanac::forecast
