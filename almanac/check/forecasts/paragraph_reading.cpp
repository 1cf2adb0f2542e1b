#include "almanac/check/forecasts/paragraph_reading.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "almanac/check/text/telugu_text.h"

namespace almanac::check {
namespace {

// Stems by which a reader knows what a clause is about. The longer stem wins
// where two overlap ("ప్రభుత్వ పనులు" is officials, not work).
struct TopicStems {
    std::optional<Topic> topic;  // none: words that only look like a topic's
    std::vector<std::string_view> stems;
};
const std::vector<TopicStems> kTopicStems = {
    {Topic::Work, {"ఉద్యోగ", "నిరుద్యోగ", "పనుల", "పనులు", "పనిభార", "వృత్తి", "పదోన్నతి"}},
    {Topic::Trade, {"వ్యాపార"}},
    {Topic::Money, {"ఆదాయ", "ఖర్చు", "ధనం", "ధనలాభ", "ధననష్ట", "డబ్బు", "ఆర్థిక", "పెట్టుబడు", "రాబడి"}},
    {Topic::Debts, {"అప్పు", "రుణ", "బాకీ"}},
    {Topic::Family, {"కుటుంబ", "బంధు", "సంతాన", "పిల్లల"}},
    {Topic::Marriage, {"వివాహ", "జీవిత భాగస్వామి", "దాంపత్య"}},
    {Topic::Health, {"ఆరోగ్య", "అనారోగ్య", "అలసట", "నీరస", "నిద్ర", "మానసిక", "ఉత్సాహ", "శారీరక", "శరీర", "ఆహార",
                     "విశ్రాంతి"}},
    {Topic::Travel, {"ప్రయాణ", "తీర్థయాత్ర", "పుణ్యక్షేత్ర", "విదేశ"}},
    {Topic::HouseAndLand, {"భూమి", "భూ ", "ఆస్తి", "స్థిరాస్తి", "ఇంటి", "గృహ", "స్థలం"}},
    {Topic::Officials, {"అధికారు", "ప్రభుత్వ", "ప్రభుత్వ పను", "రాజకీయ"}},
    {Topic::Courts, {"కోర్టు", "వివాద", "శత్రు", "ప్రత్యర్థు"}},
    {Topic::Studies, {"విద్యార్థు", "చదువు", "విద్య", "పరీక్ష"}},
    {Topic::Vehicles, {"వాహన"}},
    {Topic::Worship, {"దైవ", "ఆధ్యాత్మిక", "పుణ్యకార్య", "దానధర్మ", "పూజా కార్యక్రమ", "మొక్కుబడ", "నిత్యపూజ"}},
    {std::nullopt, {"ఇష్టదైవ"}},  // the remedy's chosen deity, not the month's worship
};

struct TopicWord {
    std::string_view stem;
    std::optional<Topic> topic;
};

// Every stem, the longest first.
const std::vector<TopicWord>& topicWords() {
    static const std::vector<TopicWord> words = [] {
        std::vector<TopicWord> w;
        for (const auto& t : kTopicStems)
            for (auto stem : t.stems) w.push_back({stem, t.topic});
        std::stable_sort(w.begin(), w.end(),
                         [](const TopicWord& a, const TopicWord& b) { return a.stem.size() > b.stem.size(); });
        return w;
    }();
    return words;
}

// Markers of a verdict, looked for in this order: a relief ends a trouble
// ("ఆటంకాలు తొలగుతాయి"), so it is read before the troubles, and a trouble
// before a promise ("అనుకూలత తక్కువ" warns).
constexpr std::array<std::string_view, 11> kRelief = {
    "తొలగు", "తీరుతా", "కోలుకు", "ఉపశమన", "అధిగమి", "వసూలవు", "సమసిపో", "సర్దుకు", "నిలదొక్కు", "పరిష్కార", "ఊరట"};
constexpr std::array<std::string_view, 63> kAdverse = {
    "ఇబ్బంది", "ఇబ్బందు", "పనిభార", "జాగ్రత్త", "ఆటంక",    "నష్ట",     "విభేద",   "ఒత్తిడి",    "చికాకు",
    "జాప్య",   "వాయిదా",  "మించి",   "అదుపు తప్ప", "ఆందోళన", "కలహ",     "మనస్పర్థ",  "బాధ",
    "అలసట",   "నీరస",    "పోటీ",    "ప్రతికూల", "అప్పులు చేయ", "ఖర్చులు", "తగ్గుతుంది", "అవరోధ",
    "బరువ",    "బదిలీ",   "స్థానచలన", "ఒడిదుడుకు", "ఆటుపోట్లు", "తొందరపాటు", "మోస",      "మాటపట్టింపు",
    "అభిప్రాయభేద", "అశ్రద్ధ", "సమస్య",  "నిద్రలేమి", "నిద్రాభంగ", "అప్రమత్త", "అనవసర",   "ఆగ్రహ",
    "దూరంగా ఉండ", "ఆలస్య", "కష్టప",   "అవాంతర", "చంచల",    "ఆచితూచి", "సాగవు",     "శ్రమ",
    "తక్కువ",  "ఓర్పు",   "తగదు",    "తగవు",    "కొరవడ",    "భయ",      "ఎదురవుతా",  "ఎదురైనా",
    "అప్పుల",  "అనారోగ్య",     "కలత",     "నిరాశ",   "వెంటాడ",   "అశుభ"};
constexpr std::array<std::string_view, 59> kFavourable = {
    "లాభ",     "అనుకూల",  "విజయ",     "గుర్తింపు", "ప్రశంస",   "పదోన్నతి", "ఫలిస్త",   "దక్కు",
    "సంతోష",   "ఆనంద",    "సహకార",   "సహాయం",   "బాగు",  "బలపడ",     "మెరుగుపడ", "ఆదాయం పెరుగ",
    "మార్గాలు పెరుగ", "ఉత్సాహ", "చురుకు", "లభిస్త", "రాణిస్త",  "కలిసివస్త", "సులువు",   "యోగం ఉంది",
    "శుభ",     "పొందుతారు", "అభివృద్ధి", "ప్రోత్సాహ", "అండ",  "మన్నన",    "మద్దతు",   "లబ్ధి",
    "సాధిస్త",  "పూర్తవుతా", "విజయవంత", "కుదురుతా", "రాబడి",  "అందుతుంది", "అందినా", "అందుతాయి", "ఏకాగ్రత పెరుగ",
    "సుఖంగా",  "కొనుగోలు", "సమకూర్చు", "ముందుకు సాగు", "పాల్గొంటారు", "నిర్వహిస్తారు", "చింతన పెరుగ", "ఆసక్తి పెరుగ",
    "చేస్తారు", "దర్శిస్తారు", "నుగ్రహ", "దైవబల",  "పదవీ",   "గడుపుతారు", "విస్తరణ", "మంచి",       "వకాశ",
    "నెలకొంటుంది"};
// Both ways at once: an opening that promises a mixed month.
constexpr std::array<std::string_view, 3> kBothWays = {"మిశ్రమ", "శుభాశుభ", "సామాన్య"};
constexpr std::string_view kAllGood = "అన్నివిధాలా";

bool holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
template <std::size_t N>
bool holdsAny(std::string_view text, const std::array<std::string_view, N>& parts) {
    return std::any_of(parts.begin(), parts.end(), [&](std::string_view p) { return holds(text, p); });
}

// House names ("లాభస్థానంలో", "జన్మరాశిలోకి") say where a planet stands,
// not what the month brings: blanked before the clause is read.
std::string withoutHouseNames(std::string_view clause) {
    std::string out;
    for (auto word : splitOnBlanks(clause)) {
        const bool house = holds(word, "స్థానంలో") || holds(word, "రాశిలో");
        out += (out.empty() ? "" : " ") + std::string(house ? "_" : word);
    }
    return out + " ";  // so that "భూ " matches at the end too
}

Verdict clauseVerdict(std::string_view clause) {
    if (holdsAny(clause, kBothWays)) return Verdict::Both;
    if (holdsAny(clause, kRelief)) return Verdict::Favourable;
    if (holdsAny(clause, kAdverse)) return Verdict::Adverse;
    if (holdsAny(clause, kFavourable)) return Verdict::Favourable;
    return Verdict::None;
}

std::set<Topic> clauseTopics(std::string clause) {
    std::set<Topic> topics;
    for (const auto& w : topicWords())
        for (auto at = clause.find(w.stem); at != std::string::npos; at = clause.find(w.stem, at)) {
            if (w.topic) topics.insert(*w.topic);
            clause.replace(at, w.stem.size(), std::string(w.stem.size(), '_'));
        }
    return topics;
}

// A word that joins two clauses that pull apart: "కానీ", "అయినా", "అయితే",
// or a concessive verb ("ఉన్నా", "వచ్చినా", "ఆలస్యమైనా").
bool joiningWord(std::string_view word) {
    while (word.ends_with(",")) word.remove_suffix(1);
    return word == "కానీ" || word == "అయితే" || word.ends_with("నా");
}

Verdict combined(Verdict a, Verdict b) {
    if (a == Verdict::None) return b;
    if (b == Verdict::None || a == b) return a;
    return Verdict::Both;
}

}  // namespace

std::string_view topicName(Topic topic) {
    static constexpr std::array<std::string_view, 14> kNames = {
        "work",   "trade",       "money",    "debts",  "family",  "marriage", "health",
        "travel", "house and land", "officials", "courts", "studies", "vehicles", "worship"};
    return kNames[static_cast<int>(topic)];
}

std::vector<ReadSentence> readParagraph(std::string_view text) {
    std::vector<ReadSentence> sentences;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find('.', start);
        if (stop == std::string_view::npos) stop = text.size();
        std::string_view body = text.substr(start, stop - start);
        while (body.starts_with(' ')) body.remove_prefix(1);
        start = stop + 1;
        if (body.empty()) continue;

        ReadSentence s;
        s.text = std::string(body);
        s.allGood = holds(body, kAllGood);
        // Clauses end at commas and after concessive verbs, and begin at "కానీ".
        std::vector<std::string> clauses(1);
        for (auto word : splitOnBlanks(body)) {
            const bool joins = joiningWord(word);
            s.joined = s.joined || joins;
            const bool opensClause = word.starts_with("కానీ") || word.starts_with("అయితే") ||
                                     word.starts_with("అయినా");
            if (opensClause && !clauses.back().empty()) clauses.emplace_back();
            clauses.back() += (clauses.back().empty() ? "" : " ") + std::string(word);
            if ((joins && !opensClause) || word.ends_with(",")) clauses.emplace_back();
        }
        std::vector<std::pair<std::set<Topic>, Verdict>> read;
        for (const auto& c : clauses) {
            if (c.empty()) continue;
            const std::string plain = withoutHouseNames(c);
            read.emplace_back(clauseTopics(plain), clauseVerdict(plain));
            s.topics.insert(read.back().first.begin(), read.back().first.end());
            s.verdict = combined(s.verdict, read.back().second);
        }
        // A clause that names no topic speaks on the sentence's own.
        for (const auto& [topics, verdict] : read) {
            if (verdict == Verdict::None) continue;
            for (Topic t : topics.empty() ? s.topics : topics) s.onTopic[t].insert(verdict);
        }
        sentences.push_back(std::move(s));
    }
    return sentences;
}

}  // namespace almanac::check
