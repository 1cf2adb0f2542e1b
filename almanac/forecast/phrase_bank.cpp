#include "almanac/forecast/phrase_bank.h"

#include <array>
#include <stdexcept>

namespace almanac::forecast {
namespace {

constexpr Outlook Fav = Outlook::Favourable, Unfav = Outlook::Unfavourable, Mix = Outlook::Mixed,
                  Quiet = Outlook::Quiet;

struct Saying {
    Area area;
    Outlook outlook;
    int house;  // the lead planet's house it speaks of; 0 for any house
    Topic topic;
    std::string_view key;
    bool rare;
    std::array<std::string_view, 4> texts;  // its phrasings; unused ones empty
};

// Every outlook of every matter has at least two phrasings for any house, so
// that a month can always avoid the sentence its predecessor used.
constexpr Saying kSayings[] = {
    {Area::Work, Fav, 10, Topic::Work, "work.recognition", false,
     {"ఉద్యోగంలో గుర్తింపు లభిస్తుంది.", "ఉద్యోగంలో మీ పనితీరుకు ప్రశంసలు అందుతాయి."}},
    {Area::Work, Fav, 11, Topic::Work, "work.promotion", false,
     {"ఉద్యోగంలో పదోన్నతికి అవకాశం ఉంది.", "ఉద్యోగులకు పదోన్నతి సూచనలు ఉన్నాయి."}},
    {Area::Work, Fav, 6, Topic::Work, "work.employment", true,
     {"నిరుద్యోగులకు ఉద్యోగం లభిస్తుంది.", "నిరుద్యోగులకు ఉద్యోగావకాశాలు వస్తాయి."}},
    {Area::Work, Fav, 6, Topic::Work, "work.rivals", false,
     {"ఉద్యోగంలో పోటీని అధిగమిస్తారు.", "పనులలో ఆటంకాలు తొలగుతాయి."}},
    {Area::Work, Fav, 3, Topic::Work, "work.success", false,
     {"చేపట్టిన పనులు విజయవంతమవుతాయి.", "పట్టుదలతో పనులు సాధిస్తారు."}},
    {Area::Work, Fav, 9, Topic::Work, "work.change", false,
     {"ఉద్యోగంలో అనుకూలమైన మార్పులు ఉంటాయి.", "ఉద్యోగంలో పెద్దల అండ లభిస్తుంది."}},
    {Area::Work, Fav, 0, Topic::Work, "work.good", false,
     {"ఉద్యోగంలో అనుకూలత ఉంటుంది.", "వృత్తి ఉద్యోగాలలో రాణిస్తారు.", "ఉద్యోగంలో ప్రోత్సాహం లభిస్తుంది.",
      "పనులు సకాలంలో పూర్తవుతాయి."}},
    {Area::Work, Unfav, 10, Topic::Work, "work.burden", false,
     {"ఉద్యోగంలో పనిభారం పెరుగుతుంది.", "ఉద్యోగంలో బాధ్యతలు బరువవుతాయి."}},
    {Area::Work, Unfav, 8, Topic::Work, "work.trouble", false,
     {"ఉద్యోగంలో అనుకోని ఇబ్బందులు ఎదురవుతాయి.", "ఉద్యోగంలో ఊహించని అవరోధాలు వస్తాయి."}},
    {Area::Work, Unfav, 1, Topic::Work, "work.toil", false,
     {"పనులలో శ్రమ పెరుగుతుంది.", "చిన్న పనులకే ఎక్కువ శ్రమించవలసి వస్తుంది."}},
    {Area::Work, Unfav, 3, Topic::Work, "work.delay", false,
     {"పనులు ఆలస్యంగా పూర్తవుతాయి.", "చేపట్టిన పనులలో జాప్యం జరుగుతుంది."}},
    {Area::Work, Unfav, 12, Topic::Work, "work.transfer", false,
     {"ఉద్యోగంలో అనుకోని బదిలీలు ఉండవచ్చు.", "ఉద్యోగంలో స్థానచలనం సూచనలు ఉన్నాయి."}},
    {Area::Work, Unfav, 0, Topic::Work, "work.strain", false,
     {"ఉద్యోగంలో ఒత్తిడి ఉంటుంది.", "ఉద్యోగంలో చికాకులు ఎదురవుతాయి.", "వృత్తిపరంగా ఒడిదుడుకులు ఉంటాయి."}},
    {Area::Work, Mix, 0, Topic::Work, "work.mixed", false,
     {"ఉద్యోగంలో ఒడిదుడుకులు ఉన్నా నిలదొక్కుకుంటారు.", "పనులలో శ్రమ ఉన్నా ఫలితం దక్కుతుంది.",
      "ఉద్యోగంలో ఒత్తిడి ఉన్నా గుర్తింపు లభిస్తుంది."}},
    {Area::Work, Quiet, 0, Topic::Work, "work.steady", false,
     {"ఉద్యోగం సాధారణంగా సాగుతుంది.", "ఉద్యోగ విషయాలు యథాతథంగా ఉంటాయి."}},

    {Area::Trade, Fav, 7, Topic::Trade, "trade.partners", false,
     {"భాగస్వామ్య వ్యాపారాలు కలిసివస్తాయి.", "వ్యాపార భాగస్వాముల సహకారం లభిస్తుంది."}},
    {Area::Trade, Fav, 11, Topic::Trade, "trade.profit", false,
     {"వ్యాపారంలో లాభాలు పెరుగుతాయి.", "వ్యాపారాలు లాభాల బాట పడతాయి."}},
    {Area::Trade, Fav, 10, Topic::Trade, "trade.name", false,
     {"వ్యాపారంలో మంచి పేరు వస్తుంది.", "వ్యాపార విస్తరణకు అనుకూల సమయం."}},
    {Area::Trade, Fav, 0, Topic::Trade, "trade.good", false,
     {"వ్యాపారాలు లాభసాటిగా సాగుతాయి.", "వ్యాపారులకు ఆశించిన లాభాలు వస్తాయి.",
      "కొత్త వ్యాపార ఒప్పందాలు కుదురుతాయి."}},
    {Area::Trade, Unfav, 7, Topic::Trade, "trade.partnerRift", false,
     {"వ్యాపార భాగస్వాములతో విభేదాలు రావచ్చు.", "భాగస్వామ్య వ్యాపారాలలో ఇబ్బందులు ఎదురవుతాయి."}},
    {Area::Trade, Unfav, 10, Topic::Trade, "trade.competition", false,
     {"వ్యాపారంలో పోటీ పెరుగుతుంది.", "వ్యాపారంలో పోటీదారుల నుంచి ఇబ్బందులు ఉంటాయి."}},
    {Area::Trade, Unfav, 0, Topic::Trade, "trade.caution", false,
     {"వ్యాపారంలో ఆటుపోట్లు ఉంటాయి.", "వ్యాపార లావాదేవీలలో జాగ్రత్త అవసరం.",
      "వ్యాపార విస్తరణలో తొందరపాటు తగదు."}},
    {Area::Trade, Mix, 0, Topic::Trade, "trade.mixed", false,
     {"వ్యాపారంలో పోటీ ఉన్నా లాభాలు దక్కుతాయి.", "వ్యాపారంలో ఒడిదుడుకులు ఉన్నా నిలదొక్కుకుంటారు."}},
    {Area::Trade, Quiet, 0, Topic::Trade, "trade.steady", false,
     {"వ్యాపారాలు యథాతథంగా సాగుతాయి.", "వ్యాపారం సాధారణంగా సాగుతుంది.", "వ్యాపార లావాదేవీలు నిలకడగా ఉంటాయి."}},

    {Area::Money, Fav, 11, Topic::Money, "money.income", false,
     {"ఆదాయం పెరుగుతుంది.", "ఆదాయ మార్గాలు పెరుగుతాయి."}},
    {Area::Money, Fav, 6, Topic::Debts, "money.debtsCleared", false,
     {"రుణబాధలు తీరుతాయి.", "పాత బాకీలు వసూలవుతాయి."}},
    {Area::Money, Fav, 2, Topic::Money, "money.gain", false,
     {"ధనలాభం కలుగుతుంది.", "ఆర్థికంగా కలిసివస్తుంది."}},
    {Area::Money, Fav, 9, Topic::Money, "money.windfall", true,
     {"అనుకోని ధనలాభం ఉంటుంది.", "ఊహించని విధంగా ధనం చేతికి అందుతుంది."}},
    {Area::Money, Fav, 9, Topic::Money, "money.elders", false,
     {"పెద్దల నుంచి ఆర్థిక సహాయం అందుతుంది.", "ఆర్థిక పరిస్థితి క్రమంగా మెరుగుపడుతుంది."}},
    {Area::Money, Fav, 5, Topic::Money, "money.investments", false,
     {"పెట్టుబడులు లాభిస్తాయి.", "పెట్టుబడులపై మంచి రాబడి వస్తుంది."}},
    {Area::Money, Fav, 0, Topic::Money, "money.good", false,
     {"ఆర్థికంగా బలపడతారు.", "ఆర్థిక పరిస్థితి మెరుగుపడుతుంది.", "ఆర్థిక ఇబ్బందులు తొలగుతాయి."}},
    {Area::Money, Unfav, 12, Topic::Money, "money.expenses", false,
     {"ఖర్చులు అదుపు తప్పుతాయి.", "అనవసర ఖర్చులు పెరుగుతాయి."}},
    {Area::Money, Unfav, 8, Topic::Money, "money.loss", false,
     {"ధననష్టం జరిగే సూచనలు ఉన్నాయి.", "డబ్బు విషయంలో మోసపోయే అవకాశం ఉంది."}},
    {Area::Money, Unfav, 6, Topic::Debts, "money.debts", false,
     {"అప్పులు చేయవలసి వస్తుంది.", "అప్పుల బాధ పెరుగుతుంది."}},
    {Area::Money, Unfav, 2, Topic::Money, "money.strain", false,
     {"ఆర్థిక ఇబ్బందులు ఎదురవుతాయి.", "ధనం చేతికి అందడంలో జాప్యం ఉంటుంది."}},
    {Area::Money, Unfav, 0, Topic::Money, "money.outgo", false,
     {"ఆదాయానికి మించి ఖర్చులు ఉంటాయి.", "ఆర్థిక విషయాలలో జాగ్రత్త అవసరం.",
      "డబ్బు విషయంలో ఆచితూచి వ్యవహరించాలి."}},
    {Area::Money, Mix, 0, Topic::Money, "money.mixed", false,
     {"ఆదాయం బాగున్నా ఖర్చులు కూడా ఉంటాయి.", "ధనం చేతికి అందినా ఖర్చులు వెంటాడతాయి."}},
    {Area::Money, Quiet, 0, Topic::Money, "money.steady", false,
     {"ఆర్థిక పరిస్థితి నిలకడగా ఉంటుంది.", "ఆదాయ వ్యయాలు సమానంగా ఉంటాయి.", "ఆర్థిక విషయాలు సాధారణంగా సాగుతాయి."}},

    {Area::Family, Fav, 7, Topic::Marriage, "family.marriage", false,
     {"వివాహ ప్రయత్నాలు ఫలిస్తాయి.", "అవివాహితులకు వివాహ యోగం ఉంది."}},
    {Area::Family, Fav, 5, Topic::Family, "family.children", false,
     {"సంతానం విషయంలో సంతోషం కలుగుతుంది.", "పిల్లల అభివృద్ధి ఆనందం కలిగిస్తుంది."}},
    {Area::Family, Fav, 2, Topic::Family, "family.harmony", false,
     {"కుటుంబంలో సంతోషం నెలకొంటుంది.", "కుటుంబంలో శుభకార్యాలు జరుగుతాయి."}},
    {Area::Family, Fav, 11, Topic::Family, "family.relatives", false,
     {"బంధుమిత్రుల సహకారం లభిస్తుంది.", "బంధువుల నుంచి శుభవార్తలు అందుతాయి."}},
    {Area::Family, Fav, 0, Topic::Family, "family.good", false,
     {"కుటుంబ సభ్యులతో ఆనందంగా గడుపుతారు.", "కుటుంబ సభ్యుల మద్దతు లభిస్తుంది.",
      "కుటుంబంలో అనుకూల వాతావరణం ఉంటుంది."}},
    {Area::Family, Unfav, 7, Topic::Marriage, "family.spouse", false,
     {"జీవిత భాగస్వామితో మనస్పర్థలు రావచ్చు.", "దాంపత్య జీవితంలో చికాకులు ఎదురవుతాయి."}},
    {Area::Family, Unfav, 4, Topic::Family, "family.relativesRift", false,
     {"బంధువులతో విభేదాలు తలెత్తుతాయి.", "బంధువులతో మాటపట్టింపులు వస్తాయి."}},
    {Area::Family, Unfav, 5, Topic::Family, "family.childrenWorry", false,
     {"సంతానం విషయంలో ఆందోళన ఉంటుంది.", "పిల్లల విషయంలో ఆందోళన చెందుతారు."}},
    {Area::Family, Unfav, 2, Topic::Family, "family.quarrels", false,
     {"కుటుంబంలో చిన్న కలహాలు రావచ్చు.", "మాట తొందరపాటుతో కుటుంబంలో మనస్పర్థలు వస్తాయి."}},
    {Area::Family, Unfav, 0, Topic::Family, "family.patience", false,
     {"కుటుంబ విషయాలలో ఓర్పు అవసరం.", "కుటుంబ సభ్యులతో అభిప్రాయభేదాలు రావచ్చు.",
      "కుటుంబంలో చికాకులు ఎదురవుతాయి."}},
    {Area::Family, Mix, 0, Topic::Family, "family.mixed", false,
     {"కుటుంబంలో చికాకులు ఉన్నా సర్దుకుపోతారు.", "బంధువులతో చిన్న విభేదాలు వచ్చినా సమసిపోతాయి."}},
    {Area::Family, Quiet, 0, Topic::Family, "family.steady", false,
     {"కుటుంబ జీవితం సాధారణంగా సాగుతుంది.", "కుటుంబ వ్యవహారాలు యథాతథంగా ఉంటాయి.",
      "కుటుంబంలో పరిస్థితులు నిలకడగా ఉంటాయి."}},

    {Area::Health, Fav, 6, Topic::Health, "health.recovery", false,
     {"అనారోగ్యం నుంచి కోలుకుంటారు.", "దీర్ఘకాలిక అనారోగ్యం నుంచి ఉపశమనం లభిస్తుంది."}},
    {Area::Health, Fav, 3, Topic::Health, "health.vigour", false,
     {"ఉత్సాహంగా ఉంటారు.", "శారీరకంగా చురుకుగా ఉంటారు."}},
    {Area::Health, Fav, 0, Topic::Health, "health.good", false,
     {"ఆరోగ్యం బాగుంటుంది.", "ఆరోగ్యం మెరుగుపడుతుంది.", "ఆరోగ్యపరంగా అనుకూల సమయం."}},
    {Area::Health, Unfav, 8, Topic::Health, "health.care", false,
     {"ఆరోగ్యం విషయంలో జాగ్రత్త అవసరం.", "చిన్న అనారోగ్యాలు ఇబ్బంది పెడతాయి."}},
    {Area::Health, Unfav, 1, Topic::Health, "health.fatigue", false,
     {"అలసట, నీరసం బాధిస్తాయి.", "శరీరానికి అలసట ఎక్కువవుతుంది."}},
    {Area::Health, Unfav, 12, Topic::Health, "health.sleep", false,
     {"నిద్రలేమి బాధిస్తుంది.", "సరైన విశ్రాంతి లేక నీరసపడతారు.", "నిద్రాభంగం కలుగుతుంది."}},
    {Area::Health, Unfav, 4, Topic::Health, "health.stress", false,
     {"మానసిక ఒత్తిడి ఉంటుంది.", "మానసిక ఆందోళన పెరుగుతుంది."}},
    {Area::Health, Unfav, 0, Topic::Health, "health.attention", false,
     {"ఆరోగ్యం పట్ల అశ్రద్ధ తగదు.", "ఆరోగ్య సమస్యలు చికాకు పెడతాయి.", "ఆహార విషయంలో జాగ్రత్తలు అవసరం."}},
    {Area::Health, Mix, 0, Topic::Health, "health.mixed", false,
     {"చిన్న అనారోగ్యాలు ఉన్నా త్వరగా కోలుకుంటారు.", "అలసట ఉన్నా ఉత్సాహంగా ఉంటారు."}},
    {Area::Health, Quiet, 0, Topic::Health, "health.steady", false,
     {"ఆరోగ్యం నిలకడగా ఉంటుంది.", "ఆరోగ్యం సాధారణంగా ఉంటుంది."}},

    {Area::Travel, Fav, 9, Topic::Travel, "travel.pilgrimage", false,
     {"తీర్థయాత్రలు చేస్తారు.", "పుణ్యక్షేత్రాలను దర్శిస్తారు."}},
    {Area::Travel, Fav, 3, Topic::Travel, "travel.fruitful", false,
     {"ప్రయాణాలు కలిసివస్తాయి.", "చిన్న ప్రయాణాలు లాభిస్తాయి."}},
    {Area::Travel, Fav, 0, Topic::Travel, "travel.good", false,
     {"ప్రయాణాలు సుఖంగా సాగుతాయి.", "దూరప్రాంత ప్రయాణాలు అనుకూలిస్తాయి.", "విదేశీ ప్రయత్నాలు ఫలిస్తాయి."}},
    {Area::Travel, Unfav, 12, Topic::Travel, "travel.postpone", false,
     {"దూరప్రయాణాలు వాయిదా వేసుకోవడం మంచిది.", "దూరప్రయాణాలు వాయిదా పడతాయి."}},
    {Area::Travel, Unfav, 8, Topic::Travel, "travel.care", false,
     {"ప్రయాణాలలో జాగ్రత్త అవసరం.", "ప్రయాణాలలో అప్రమత్తత అవసరం."}},
    {Area::Travel, Unfav, 1, Topic::Travel, "travel.needless", false,
     {"అనవసర ప్రయాణాలు చేయవలసి వస్తుంది.", "అనవసర ప్రయాణాలు ఎక్కువవుతాయి."}},
    {Area::Travel, Unfav, 0, Topic::Travel, "travel.obstacles", false,
     {"ప్రయాణాలలో ఆటంకాలు ఎదురవుతాయి.", "ప్రయాణాలలో ఇబ్బందులు ఎదురవుతాయి."}},
    {Area::Travel, Mix, 0, Topic::Travel, "travel.mixed", false,
     {"ప్రయాణాలలో ఆటంకాలు ఉన్నా ఫలితం దక్కుతుంది.", "ప్రయాణాలు ఆలస్యమైనా కలిసివస్తాయి."}},
    {Area::Travel, Quiet, 0, Topic::Travel, "travel.steady", false,
     {"ప్రయాణాలు సాధారణంగా ఉంటాయి.", "ప్రయాణాలు యథావిధిగా సాగుతాయి."}},

    {Area::Property, Fav, 11, Topic::HouseAndLand, "property.land", false,
     {"భూమి కొనుగోలు ప్రయత్నాలు ఫలిస్తాయి.", "స్థిరాస్తి వ్యవహారాలు కలిసివస్తాయి."}},
    {Area::Property, Fav, 3, Topic::Vehicles, "property.vehicle", false,
     {"వాహనయోగం ఉంది.", "కొత్త వాహనం కొనుగోలు చేస్తారు."}},
    {Area::Property, Fav, 4, Topic::HouseAndLand, "property.comforts", false,
     {"ఇంటికి కావలసిన సౌకర్యాలు సమకూర్చుకుంటారు.", "గృహోపకరణాలు సమకూర్చుకుంటారు."}},
    {Area::Property, Fav, 0, Topic::HouseAndLand, "property.house", false,
     {"ఇంటి నిర్మాణం ముందుకు సాగుతుంది.", "గృహ నిర్మాణ ప్రయత్నాలు ఫలిస్తాయి.", "స్థలం కొనుగోలుకు అనుకూల సమయం."}},
    {Area::Property, Unfav, 4, Topic::HouseAndLand, "property.home", false,
     {"ఇంటి విషయాలలో చికాకులు ఎదురవుతాయి.", "గృహ సంబంధ సమస్యలు తలెత్తుతాయి."}},
    {Area::Property, Unfav, 8, Topic::Vehicles, "property.vehicleCare", false,
     {"వాహనాలు నడిపేటప్పుడు జాగ్రత్త అవసరం.", "వాహనాల విషయంలో జాగ్రత్త అవసరం."}},
    {Area::Property, Unfav, 0, Topic::HouseAndLand, "property.delay", false,
     {"స్థిరాస్తి వ్యవహారాలు వాయిదా పడతాయి.", "భూ వ్యవహారాలు చికాకు పెడతాయి.", "ఆస్తి విషయాలలో తొందరపాటు తగదు."}},
    {Area::Property, Mix, 0, Topic::HouseAndLand, "property.mixed", false,
     {"ఆస్తి వ్యవహారాలు ఆలస్యమైనా కలిసివస్తాయి.", "స్థిరాస్తి విషయాలలో చికాకులు ఉన్నా పరిష్కారం లభిస్తుంది."}},
    {Area::Property, Quiet, 0, Topic::HouseAndLand, "property.steady", false,
     {"ఆస్తి వ్యవహారాలు యథాతథంగా ఉంటాయి.", "స్థిరాస్తి విషయాలు నిలకడగా ఉంటాయి."}},

    {Area::Officials, Fav, 6, Topic::Courts, "officials.courts", false,
     {"కోర్టు వ్యవహారాలు అనుకూలిస్తాయి.", "కోర్టు కేసులలో విజయం సాధిస్తారు.", "శత్రువులపై విజయం సాధిస్తారు."}},
    {Area::Officials, Fav, 10, Topic::Officials, "officials.politics", false,
     {"రాజకీయ రంగంలోని వారికి గుర్తింపు లభిస్తుంది.", "రాజకీయ నాయకులకు పదవీయోగం ఉంది."}},
    {Area::Officials, Fav, 11, Topic::Officials, "officials.government", false,
     {"ప్రభుత్వ పనులు సులువుగా పూర్తవుతాయి.", "ప్రభుత్వం నుంచి లబ్ధి చేకూరుతుంది."}},
    {Area::Officials, Fav, 0, Topic::Officials, "officials.support", false,
     {"అధికారుల సహకారం లభిస్తుంది.", "పై అధికారుల మన్ననలు పొందుతారు.", "ప్రభుత్వ అధికారుల అండ లభిస్తుంది."}},
    {Area::Officials, Unfav, 8, Topic::Courts, "officials.courtDelay", false,
     {"కోర్టు వ్యవహారాలలో జాప్యం జరుగుతుంది.", "వివాదాలకు దూరంగా ఉండటం మంచిది."}},
    {Area::Officials, Unfav, 10, Topic::Officials, "officials.friction", false,
     {"అధికారులతో విభేదాలు రావచ్చు.", "పై అధికారుల ఆగ్రహానికి గురవుతారు."}},
    {Area::Officials, Unfav, 6, Topic::Courts, "officials.rivals", false,
     {"శత్రువుల నుంచి ఇబ్బందులు కలుగుతాయి.", "ప్రత్యర్థుల నుంచి ఇబ్బందులు ఎదురవుతాయి."}},
    {Area::Officials, Unfav, 9, Topic::Officials, "officials.governmentDelay", false,
     {"ప్రభుత్వ పనులలో జాప్యం జరుగుతుంది.", "ప్రభుత్వ సంబంధ వ్యవహారాలు ఆలస్యమవుతాయి."}},
    {Area::Officials, Unfav, 0, Topic::Officials, "officials.care", false,
     {"అధికారులతో జాగ్రత్తగా మెలగాలి.", "అధికారులతో మాటపట్టింపులు తగవు.", "ప్రభుత్వ వ్యవహారాలలో ఆటంకాలు ఉంటాయి."}},
    {Area::Officials, Mix, 0, Topic::Officials, "officials.mixed", false,
     {"ప్రభుత్వ పనులు ఆలస్యమైనా పూర్తవుతాయి.", "అధికారులతో చిన్న విభేదాలు వచ్చినా సమసిపోతాయి."}},
    {Area::Officials, Quiet, 0, Topic::Officials, "officials.steady", false,
     {"అధికారులతో సత్సంబంధాలు కొనసాగుతాయి.", "ప్రభుత్వ వ్యవహారాలు యథాతథంగా సాగుతాయి."}},

    {Area::Studies, Fav, 5, Topic::Studies, "studies.excel", false,
     {"విద్యార్థులు చదువులో రాణిస్తారు.", "విద్యార్థులకు పరీక్షలలో మంచి ఫలితాలు వస్తాయి."}},
    {Area::Studies, Fav, 9, Topic::Studies, "studies.higher", false,
     {"ఉన్నత విద్యకు అవకాశాలు లభిస్తాయి.", "ఉన్నత చదువుల ప్రయత్నాలు ఫలిస్తాయి."}},
    {Area::Studies, Fav, 0, Topic::Studies, "studies.good", false,
     {"విద్యార్థులకు అనుకూల సమయం.", "విద్యార్థుల కృషి ఫలిస్తుంది.", "చదువులో ఏకాగ్రత పెరుగుతుంది."}},
    {Area::Studies, Unfav, 5, Topic::Studies, "studies.focus", false,
     {"విద్యార్థులకు చదువుపై శ్రద్ధ తగ్గుతుంది.", "విద్యార్థులకు పరీక్షలలో ఆటంకాలు ఎదురవుతాయి."}},
    {Area::Studies, Unfav, 0, Topic::Studies, "studies.concentration", false,
     {"చదువులో ఏకాగ్రత తగ్గుతుంది.", "విద్యార్థులు మరింత కష్టపడవలసి వస్తుంది."}},
    {Area::Studies, Mix, 0, Topic::Studies, "studies.mixed", false,
     {"విద్యార్థులు కష్టపడినా తగిన ఫలితం పొందుతారు.", "చదువులో ఆటంకాలు ఉన్నా ముందుకు సాగుతారు."}},
    {Area::Studies, Quiet, 0, Topic::Studies, "studies.steady", false,
     {"చదువులు సాఫీగా సాగుతాయి.", "విద్యార్థులకు సాధారణ సమయం."}},

    {Area::Worship, Fav, 9, Topic::Worship, "worship.rites", false,
     {"దైవకార్యాలలో పాల్గొంటారు.", "ఇంట్లో పూజా కార్యక్రమాలు నిర్వహిస్తారు."}},
    {Area::Worship, Fav, 12, Topic::Worship, "worship.spiritual", false,
     {"ఆధ్యాత్మిక చింతన పెరుగుతుంది.", "ఆధ్యాత్మిక విషయాలపై ఆసక్తి పెరుగుతుంది."}},
    {Area::Worship, Fav, 5, Topic::Worship, "worship.charity", false,
     {"పుణ్యకార్యాలు చేస్తారు.", "దానధర్మాలు చేస్తారు."}},
    {Area::Worship, Fav, 0, Topic::Worship, "worship.grace", false,
     {"దైవానుగ్రహం ఉంటుంది.", "దైవబలం తోడుగా ఉంటుంది."}},
    {Area::Worship, Unfav, 0, Topic::Worship, "worship.obstacles", false,
     {"దైవకార్యాలకు ఆటంకాలు కలుగుతాయి.", "పూజా కార్యక్రమాలలో అవాంతరాలు వస్తాయి.", "మొక్కుబడులు వాయిదా పడతాయి."}},
    {Area::Worship, Mix, 0, Topic::Worship, "worship.mixed", false,
     {"ఆటంకాలు ఎదురైనా దైవకార్యాలు పూర్తి చేస్తారు.", "మనసు చంచలంగా ఉన్నా దైవచింతనతో ఊరట పొందుతారు."}},
    {Area::Worship, Quiet, 0, Topic::Worship, "worship.steady", false,
     {"దైవదర్శనం చేసుకుంటారు.", "నిత్యపూజలు యథావిధిగా సాగుతాయి."}},
};

// The houses in the locative, the sign itself first.
constexpr std::array<std::string_view, 12> kHouseLocatives = {
    "జన్మరాశిలో",     "ధనస్థానంలో",    "తృతీయస్థానంలో", "చతుర్థస్థానంలో",
    "పంచమస్థానంలో",   "షష్ఠస్థానంలో",   "సప్తమస్థానంలో",  "అష్టమస్థానంలో",
    "భాగ్యస్థానంలో",   "దశమస్థానంలో",    "లాభస్థానంలో",   "వ్యయస్థానంలో"};

// The planets as the sentences name them, in the nominative.
std::string_view planetName(Planet planet) {
    switch (planet) {
        case Planet::Jupiter: return "గురుడు";
        case Planet::Saturn: return "శని";
        case Planet::Rahu: return "రాహువు";
        case Planet::Ketu: return "కేతువు";
        case Planet::Mars: return "కుజుడు";
        case Planet::Sun: return "రవి";
        case Planet::Venus: return "శుక్రుడు";
    }
    throw std::logic_error("planet");
}

// The stem that stands before "సంచారం": "గురు సంచారం".
std::string_view planetStem(Planet planet) {
    switch (planet) {
        case Planet::Jupiter: return "గురు";
        case Planet::Saturn: return "శని";
        case Planet::Rahu: return "రాహు";
        case Planet::Ketu: return "కేతు";
        case Planet::Mars: return "కుజ";
        case Planet::Sun: return "రవి";
        case Planet::Venus: return "శుక్ర";
    }
    throw std::logic_error("planet");
}

Phrase phrase(std::string key, std::string text) {
    return {std::move(key), std::move(text), false, false, std::nullopt};
}

std::vector<Phrase> phrases(const std::string& key, std::initializer_list<std::string> texts) {
    std::vector<Phrase> all;
    for (const auto& t : texts) all.push_back(phrase(key, t));
    return all;
}

}  // namespace

std::string_view houseLocative(int house) { return kHouseLocatives.at(house - 1); }

std::vector<Phrase> areaPhrases(Area area, Outlook outlook, int house) {
    std::vector<Phrase> specific, anyHouse;
    for (const auto& s : kSayings) {
        if (s.area != area || s.outlook != outlook || (s.house != 0 && s.house != house)) continue;
        for (std::string_view text : s.texts) {
            if (text.empty()) continue;
            Phrase p{std::string(s.key), std::string(text), s.rare, s.house != 0, s.topic};
            (s.house != 0 ? specific : anyHouse).push_back(std::move(p));
        }
    }
    if (anyHouse.empty()) throw std::logic_error("no sentence for a matter's outlook");
    specific.insert(specific.end(), anyHouse.begin(), anyHouse.end());
    return specific;
}

std::vector<Phrase> openingPhrases(Tone tone) {
    switch (tone) {
        case Tone::Excellent:
            return phrases("opening.excellent", {"ఈ నెల మీకు అన్నివిధాలా కలిసివస్తుంది.",
                                                 "ఈ నెల అన్నివిధాలా అనుకూలంగా ఉంటుంది.",
                                                 "అన్నివిధాలా శుభప్రదమైన నెల ఇది."});
        case Tone::Good:
            return phrases("opening.good", {"ఈ నెల మీకు అనుకూలంగా ఉంటుంది.", "ఈ నెల చాలావరకు కలిసివస్తుంది.",
                                            "ఈ నెల శుభఫలితాలు అధికం.", "ఈ నెల శుభప్రదంగా ఉంటుంది."});
        case Tone::Mixed:
            return phrases("opening.mixed", {"ఈ నెల మిశ్రమ ఫలితాలు ఉంటాయి.",
                                             "ఈ నెల శుభాశుభ ఫలితాలు కలగలిసి ఉంటాయి.",
                                             "ఈ నెల శుభాశుభాల మేళవింపుగా ఉంటుంది.",
                                             "ఈ నెల సామాన్య ఫలితాలు ఉంటాయి."});
        case Tone::Guarded:
            return phrases("opening.guarded", {"ఈ నెల కొంత జాగ్రత్తగా ఉండండి.",
                                               "ఈ నెల ప్రతి విషయంలో అప్రమత్తంగా ఉండాలి.",
                                               "ఈ నెల అనుకూలత తక్కువగా ఉంటుంది."});
        case Tone::Hard:
            return phrases("opening.hard", {"ఈ నెల ఆచితూచి అడుగు వేయండి.", "ఈ నెల ప్రతికూల ఫలితాలు అధికం.",
                                            "ఈ నెల ఓర్పుతో మెలగవలసిన సమయం."});
    }
    throw std::logic_error("tone");
}

std::vector<Phrase> causePhrases(Planet planet, int house, Outlook outlook) {
    const std::string at(houseLocative(house));
    const std::string name(planetName(planet)), stem(planetStem(planet));
    const std::string key = "cause." + stem;
    std::vector<Phrase> all;
    if (planet == Planet::Saturn) {
        // Saturn's named phases: the seven and a half years over houses 12, 1
        // and 2, the fourth house and the eighth.
        if (house == 1) all.push_back(phrase(key, "జన్మశని ప్రభావంతో"));
        if (house == 12 || house == 1 || house == 2) all.push_back(phrase(key, "ఏలినాటి శని ప్రభావంతో"));
        if (house == 4) all.push_back(phrase(key, "అర్ధాష్టమ శని ప్రభావంతో"));
        if (house == 8) all.push_back(phrase(key, "అష్టమ శని ప్రభావంతో"));
    }
    if (planet == Planet::Jupiter || planet == Planet::Saturn)
        all.push_back(phrase(key, name + " " + at + " సంచరించడం వల్ల"));
    else
        all.push_back(phrase(key, name + " " + at + " ఉండటం వల్ల"));
    all.push_back(phrase(key, at + " " + stem + " సంచారం వల్ల"));
    if (planet == Planet::Jupiter && outlook == Outlook::Favourable) all.push_back(phrase(key, "గురుబలం వల్ల"));
    return all;
}

std::vector<Phrase> secondHalfOpenings(Planet planet, int house) {
    const std::string into = std::string(houseLocative(house)) + "కి";
    return phrases("secondHalf", {"ద్వితీయార్ధంలో", "నెల మధ్య నుంచి",
                                  "ద్వితీయార్ధంలో " + std::string(planetName(planet)) + " " + into + " రావడంతో"});
}

std::vector<Phrase> remedyPhrases(const Affliction& affliction) {
    if (!affliction.any) return phrases("remedy.none", {"ఇష్టదైవాన్ని స్మరించండి.", "నిత్యం ఇష్టదైవాన్ని ఆరాధించండి."});
    switch (affliction.planet) {
        case Planet::Jupiter:
            return phrases("remedy.jupiter", {"గురువారం దక్షిణామూర్తిని పూజించండి.",
                                              "గురువారం దత్తాత్రేయుని ఆరాధించండి.",
                                              "గురువారం శనగలు దానం చేయండి.",
                                              "గురువారం గురు స్తోత్రం పఠించండి."});
        case Planet::Saturn:
            return phrases("remedy.saturn", {"శనివారం ఆంజనేయస్వామిని పూజించండి.",
                                             "శనివారం శనీశ్వరునికి నువ్వుల నూనెతో అభిషేకం చేయించండి.",
                                             "హనుమాన్\u200C చాలీసా పఠించండి.",
                                             "శనివారం వేంకటేశ్వరస్వామిని దర్శించండి.",
                                             "శనివారం నల్ల నువ్వులు దానం చేయండి.",
                                             "శనివారం నవగ్రహ ప్రదక్షిణలు చేయండి."});
        case Planet::Rahu:
            return phrases("remedy.rahu", {"దుర్గాదేవిని ఆరాధించండి.", "రాహుకాలంలో దుర్గాదేవికి దీపారాధన చేయండి.",
                                           "నాగదేవతను పూజించండి."});
        case Planet::Ketu:
            return phrases("remedy.ketu", {"గణపతిని పూజించండి.", "సంకటహర చతుర్థి వ్రతం ఆచరించండి.",
                                           "గణపతికి గరిక సమర్పించండి."});
        case Planet::Mars:
            return phrases("remedy.mars", {"మంగళవారం సుబ్రహ్మణ్యస్వామిని పూజించండి.",
                                           "మంగళవారం కందులు దానం చేయండి."});
        case Planet::Sun:
            return phrases("remedy.sun", {"ఆదిత్య హృదయం పఠించండి.", "ప్రతిరోజూ సూర్యునికి అర్ఘ్యం సమర్పించండి."});
        case Planet::Venus:
            return phrases("remedy.venus", {"శుక్రవారం లక్ష్మీదేవిని పూజించండి.",
                                            "శుక్రవారం అమ్మవారికి కుంకుమార్చన చేయించండి."});
    }
    throw std::logic_error("planet");
}

}  // namespace almanac::forecast
