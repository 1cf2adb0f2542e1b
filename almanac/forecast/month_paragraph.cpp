#include "almanac/forecast/month_paragraph.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <tuple>

namespace almanac::forecast {
namespace {

// A month's text stays near the almanac's usual length, inside the 130 to
// 330 characters and 14 to 35 words a paragraph may take.
constexpr int kTargetCharacters = 315;
constexpr int kTargetWords = 33;
constexpr int kLeastCharacters = 130;
constexpr int kLeastWords = 14;

int index(Area a) { return static_cast<int>(a); }
int weightedVerdict(Planet p, int house, Area a) {
    return static_cast<int>(gocharaVerdict(p, house, a)) * verdictWeight(p, a);
}
bool firm(Outlook o) { return o == Outlook::Favourable || o == Outlook::Unfavourable; }
int sign(Outlook o) { return o == Outlook::Favourable ? 1 : o == Outlook::Unfavourable ? -1 : 0; }

// Matters that their own significator decides first, then the others by how
// firmly they are judged, then those on which the planets balance, then the
// quiet ones.
std::tuple<int, bool, int> rank(const AreaJudgement& j) {
    const int tier = j.outlook == Outlook::Quiet ? 0 : j.outlook == Outlook::Mixed ? 1 : 2;
    return {tier, tier == 2 && signifies(j.lead, j.area), std::abs(j.score)};
}

std::string joined(const std::vector<Sentence>& sentences) {
    std::string text;
    for (const auto& s : sentences) {
        if (!text.empty()) text += ' ';
        text += s.text;
    }
    return text;
}

std::string withoutStop(const std::string& text) { return text.substr(0, text.size() - 1); }

Sentence sentenceOf(Role role, std::vector<Phrase> parts, std::vector<Area> areas, std::vector<Outlook> outlooks,
                    std::optional<Planet> planet = std::nullopt) {
    std::string text;
    for (const auto& p : parts) text += (text.empty() ? "" : " ") + p.text;
    return {role, std::move(parts), std::move(areas), std::move(outlooks), planet, std::move(text)};
}

// The matter whose outlook the second half turns, and the planet whose move
// turns it; nothing when the second half judges every matter as the first.
struct Turn {
    Area area;
    Outlook outlook;
    std::optional<Planet> planet;
    int house;
};
std::optional<Turn> secondHalfTurn(const MonthHouses& houses, const MonthJudgement& first,
                                   const MonthJudgement& second) {
    std::optional<Turn> turn;
    int largest = 0;
    for (Area a : kAreas) {
        const auto& before = first[index(a)];
        const auto& after = second[index(a)];
        const int shift = std::abs(after.score - before.score);
        if (!firm(after.outlook) || after.outlook == before.outlook || shift <= largest) continue;
        largest = shift;
        turn = Turn{a, after.outlook, std::nullopt, after.leadHouse};
        // The moving planet that says most for the new outlook.
        int moved = 0;
        for (Planet p : kPlanets) {
            const int h1 = houses.first.of(p), h2 = houses.second.of(p);
            const int gain = (weightedVerdict(p, h2, a) - weightedVerdict(p, h1, a)) * sign(after.outlook);
            if (h1 != h2 && gain > moved && static_cast<int>(gocharaVerdict(p, h2, a)) == sign(after.outlook)) {
                moved = gain;
                turn->planet = p;
                turn->house = h2;
            }
        }
    }
    return turn;
}

// The matter a slow planet is named as the cause of: one it speaks on in the
// direction the month goes; one the month before did not speak of, so that a
// planet that stays put is read for its several effects; its own matters
// first, then those its house has a saying of its own for (the expenses of
// the 12th), then the most firmly judged.
std::optional<Area> causedArea(Planet p, int house, const MonthJudgement& j, const std::vector<Area>& taken,
                               const PhraseMemory& memory) {
    std::optional<Area> best;
    std::tuple<bool, bool, bool, int> bestRank{false, false, false, 0};
    for (Area a : kAreas) {
        if (std::find(taken.begin(), taken.end(), a) != taken.end()) continue;
        const auto& aj = j[index(a)];
        if (!firm(aj.outlook) || static_cast<int>(gocharaVerdict(p, house, a)) != sign(aj.outlook)) continue;
        const auto sayings = areaPhrases(a, aj.outlook, house);
        const std::string matter = sayings.front().key.substr(0, sayings.front().key.find('.') + 1);
        const std::tuple<bool, bool, bool, int> r{!memory.spokeOfLastMonth(matter), signifies(p, a),
                                                  sayings.front().houseSpecific, std::abs(aj.score)};
        if (!best || r > bestRank) {
            best = a;
            bestRank = r;
        }
    }
    return best;
}

// What a reader counts in the text: sentences that favour, that harm, and
// that say both with a word that joins them.
struct Reading {
    int favourable = 0, adverse = 0, both = 0;
};
Reading readingOf(const std::vector<Sentence>& sentences) {
    Reading r;
    for (const auto& s : sentences) {
        const bool good = std::count(s.outlooks.begin(), s.outlooks.end(), Outlook::Favourable) > 0;
        const bool bad = std::count(s.outlooks.begin(), s.outlooks.end(), Outlook::Unfavourable) > 0;
        const bool mixed = std::count(s.outlooks.begin(), s.outlooks.end(), Outlook::Mixed) > 0;
        if (mixed || (good && bad)) ++r.both;
        else if (good) ++r.favourable;
        else if (bad) ++r.adverse;
    }
    return r;
}

// An opening may promise only what the paragraph bears out: "all good" with
// nothing adverse after it, "good" with more good than bad, "mixed" with
// both, a warning with at least as much bad as good.
bool openingFits(Tone tone, const Reading& r) {
    const bool anyGood = r.favourable + r.both > 0, anyBad = r.adverse + r.both > 0;
    switch (tone) {
        case Tone::Excellent: return r.adverse + r.both == 0 && r.favourable > 0;
        case Tone::Good: return r.favourable > r.adverse;
        case Tone::Mixed: return anyGood && anyBad;
        case Tone::Guarded:
        case Tone::Hard: return r.adverse >= r.favourable && anyBad;
    }
    return false;
}

// The judged tone if the text bears it out, else the nearest that it does.
Tone fittingTone(Tone judged, const Reading& r) {
    const int at = static_cast<int>(judged);
    for (int step = 0; step <= 4; ++step)
        for (int t : {at + step, at - step})  // toward the harder tone first
            if (t >= 0 && t <= 4 && openingFits(static_cast<Tone>(t), r)) return static_cast<Tone>(t);
    return Tone::Mixed;
}

// Kindred matters that pull apart read better as one sentence: "A, కానీ B"
// when the good comes first, "A, అయినా B" when the bad does. A cause may
// take the matter after it; the second is always a plain matter.
constexpr std::array<std::array<Area, 3>, 4> kKindredMatters = {{{Area::Work, Area::Trade, Area::Money},
                                                                  {Area::Work, Area::Officials, Area::Officials},
                                                                  {Area::Family, Area::Property, Area::Property},
                                                                  {Area::Health, Area::Travel, Area::Travel}}};

bool kindred(Area a, Area b) {
    return std::any_of(kKindredMatters.begin(), kKindredMatters.end(), [&](const auto& group) {
        return a != b && std::find(group.begin(), group.end(), a) != group.end() &&
               std::find(group.begin(), group.end(), b) != group.end();
    });
}

void joinOnePullingPair(std::vector<Sentence>& sentences) {
    for (std::size_t i = 0; i < sentences.size(); ++i)
        for (std::size_t k = i + 1; k < sentences.size(); ++k) {
            Sentence& a = sentences[i];
            const Sentence& b = sentences[k];
            const bool joinable = (a.role == Role::Item || a.role == Role::Cause) && b.role == Role::Item;
            if (!joinable || a.areas.size() != 1) continue;
            if (!kindred(a.areas[0], b.areas[0]) || !firm(a.outlooks[0]) || !firm(b.outlooks[0]) ||
                a.outlooks[0] == b.outlooks[0])
                continue;
            const std::string joiner = a.outlooks[0] == Outlook::Favourable ? ", కానీ " : ", అయినా ";
            a.text = withoutStop(a.text) + joiner + b.text;
            a.parts.insert(a.parts.end(), b.parts.begin(), b.parts.end());
            a.areas.push_back(b.areas[0]);
            a.outlooks.push_back(b.outlooks[0]);
            sentences.erase(sentences.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
}

}  // namespace

int codePointCount(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

int wordCount(const std::string& text) {
    std::istringstream words(text);
    int count = 0;
    for (std::string w; words >> w;) count += w != "-";
    return count;
}

Tone judgedTone(const MonthJudgement& judgement) {
    int balance = 0;
    for (const auto& j : judgement) balance += sign(j.outlook);
    // Every planet has more unfavourable houses than favourable ones, so the
    // bands lean that way.
    if (balance >= 5) return Tone::Excellent;
    if (balance >= 2) return Tone::Good;
    if (balance <= -6) return Tone::Hard;
    if (balance <= -3) return Tone::Guarded;
    return Tone::Mixed;
}

MonthComposition composeMonth(const MonthHouses& houses, PhraseMemory& memory) {
    MonthComposition month{judgeMonth(houses.first), judgeMonth(houses.second), Tone::Mixed, {}, {}};
    const MonthJudgement& j = month.judgement;
    std::vector<Area> taken;

    std::optional<Sentence> secondHalf;
    if (const auto turn = secondHalfTurn(houses, j, month.secondHalfJudgement)) {
        auto openings = secondHalfOpenings(turn->planet.value_or(Planet::Sun), turn->house);
        if (!turn->planet) openings.pop_back();  // the one that names the moving planet
        const Phrase lead = memory.choose(openings);
        const Phrase said = memory.choose(areaPhrases(turn->area, turn->outlook, turn->house));
        secondHalf = sentenceOf(Role::SecondHalf, {lead, said}, {turn->area}, {turn->outlook}, turn->planet);
        taken.push_back(turn->area);
    }
    const Sentence remedy =
        sentenceOf(Role::Remedy, {memory.choose(remedyPhrases(chiefAffliction(houses.first)))}, {}, {});

    // Candidates in the order they are offered room: the slow planets as
    // causes, Rahu or Ketu whichever weighs more, then the other matters.
    std::vector<Sentence> offered;
    auto offerCause = [&](Planet p) -> bool {
        const int house = houses.first.of(p);
        const auto area = causedArea(p, house, j, taken, memory);
        if (!area) return false;
        const Outlook outlook = j[index(*area)].outlook;
        const Phrase cause = memory.choose(causePhrases(p, house, outlook));
        const Phrase said = memory.choose(areaPhrases(*area, outlook, house));
        offered.push_back(sentenceOf(Role::Cause, {cause, said}, {*area}, {outlook}, p));
        taken.push_back(*area);
        return true;
    };
    offerCause(Planet::Jupiter);
    offerCause(Planet::Saturn);
    auto nodeWeight = [&](Planet p) {
        int w = 0;
        for (Area a : kAreas)
            if (firm(j[index(a)].outlook) && static_cast<int>(gocharaVerdict(p, houses.first.of(p), a)) ==
                                                  sign(j[index(a)].outlook))
                w = std::max(w, std::abs(j[index(a)].score));
        return w;
    };
    const bool ketuFirst = nodeWeight(Planet::Ketu) > nodeWeight(Planet::Rahu);
    if (!offerCause(ketuFirst ? Planet::Ketu : Planet::Rahu)) offerCause(ketuFirst ? Planet::Rahu : Planet::Ketu);

    std::vector<AreaJudgement> byRank(j.begin(), j.end());
    std::stable_sort(byRank.begin(), byRank.end(),
                     [](const AreaJudgement& a, const AreaJudgement& b) { return rank(a) > rank(b); });
    for (const auto& aj : byRank) {
        if (std::find(taken.begin(), taken.end(), aj.area) != taken.end()) continue;
        offered.push_back(sentenceOf(Role::Item, {memory.choose(areaPhrases(aj.area, aj.outlook, aj.leadHouse))},
                                     {aj.area}, {aj.outlook}));
    }

    // The paragraph in reading order: causes, then matters in their own order,
    // then the second half, then the remedy.
    auto assemble = [&](const std::vector<const Sentence*>& body) {
        std::vector<Sentence> s;
        for (const Sentence* b : body)
            if (b->role == Role::Cause) s.push_back(*b);
        std::vector<const Sentence*> items;
        for (const Sentence* b : body)
            if (b->role == Role::Item) items.push_back(b);
        std::stable_sort(items.begin(), items.end(),
                         [](const Sentence* a, const Sentence* b) { return a->areas[0] < b->areas[0]; });
        for (const Sentence* b : items) s.push_back(*b);
        joinOnePullingPair(s);
        if (secondHalf) s.push_back(*secondHalf);
        s.push_back(remedy);
        return s;
    };
    // The opening is chosen last, from the tone the text bears out: room is
    // kept for the longest.
    static const auto [openingCharacters, openingWords] = [] {
        int characters = 0, words = 0;
        for (Tone t : {Tone::Excellent, Tone::Good, Tone::Mixed, Tone::Guarded, Tone::Hard})
            for (const auto& p : openingPhrases(t)) {
                characters = std::max(characters, codePointCount(p.text) + 1);
                words = std::max(words, wordCount(p.text));
            }
        return std::pair{characters, words};
    }();
    auto fits = [](const std::string& text) {
        return codePointCount(text) + openingCharacters <= kTargetCharacters &&
               wordCount(text) + openingWords <= kTargetWords;
    };
    auto longEnough = [](const std::string& text) {
        return codePointCount(text) >= kLeastCharacters && wordCount(text) >= kLeastWords;
    };
    std::vector<const Sentence*> body;
    for (const Sentence& s : offered) {
        const bool quiet = s.outlooks[0] == Outlook::Quiet;
        if (quiet && longEnough(joined(assemble(body)))) break;
        body.push_back(&s);
        if (!fits(joined(assemble(body)))) body.pop_back();
    }
    month.sentences = assemble(body);

    month.tone = fittingTone(judgedTone(j), readingOf(month.sentences));
    month.sentences.insert(month.sentences.begin(),
                           sentenceOf(Role::Opening, {memory.choose(openingPhrases(month.tone))}, {}, {}));
    for (const auto& s : month.sentences)
        for (const auto& p : s.parts) memory.remember(p);
    memory.endMonth();
    month.text = joined(month.sentences);
    return month;
}

std::array<MonthComposition, 12> composeYear(const std::array<MonthHouses, 12>& months) {
    PhraseMemory memory;
    std::array<MonthComposition, 12> year;
    for (int m = 0; m < 12; ++m) year[m] = composeMonth(months[m], memory);
    return year;
}

}  // namespace almanac::forecast
