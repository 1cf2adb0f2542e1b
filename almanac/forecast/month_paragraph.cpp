#include "almanac/forecast/month_paragraph.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <tuple>

namespace almanac::forecast {
namespace {

// A month's text stays near the almanac's usual length, well inside the
// 130 to 330 characters and 14 to 35 words a paragraph may take.
constexpr int kTargetCharacters = 300;
constexpr int kTargetWords = 32;
constexpr int kLeastCharacters = 130;
constexpr int kLeastWords = 14;

// Favourable matters less unfavourable ones.
Tone toneOf(const MonthJudgement& judgement) {
    int balance = 0;
    for (const auto& j : judgement)
        balance += j.outlook == Outlook::Favourable ? 1 : j.outlook == Outlook::Unfavourable ? -1 : 0;
    // Every planet has more unfavourable houses than favourable ones, so the
    // bands lean that way.
    if (balance >= 5) return Tone::Excellent;
    if (balance >= 2) return Tone::Good;
    if (balance <= -6) return Tone::Hard;
    if (balance <= -3) return Tone::Guarded;
    return Tone::Mixed;
}

// Matters that their own significator decides first, then the others by how
// firmly they are judged, then those on which the planets balance, then the
// quiet ones; in the matters' own order within each.
std::tuple<int, bool, int> rank(const AreaJudgement& j) {
    const int tier = j.outlook == Outlook::Quiet ? 0 : j.outlook == Outlook::Mixed ? 1 : 2;
    return {tier, tier == 2 && signifies(j.lead, j.area), std::abs(j.score)};
}

std::string joinedText(const std::vector<ChosenPhrase>& phrases) {
    std::string text;
    for (const auto& p : phrases) {
        if (!text.empty()) text += ' ';
        text += p.phrase.text;
    }
    return text;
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

MonthComposition composeMonth(const TransitHouses& houses) {
    MonthComposition month{judgeMonth(houses), Tone::Mixed, {}, {}};
    month.tone = toneOf(month.judgement);

    std::vector<ChosenPhrase> opening = {{openingPhrase(month.tone), {}},
                                         {jupiterPhrase(houses.of(Planet::Jupiter)), {}}};
    if (Phrase saturn = saturnPhrase(houses.of(Planet::Saturn)); !saturn.key.empty())
        opening.push_back({saturn, {}});
    const std::vector<ChosenPhrase> closing = {{sunPhrase(houses.of(Planet::Sun)), {}},
                                               {remedyPhrase(chiefAffliction(houses)), {}}};

    std::vector<AreaJudgement> byRank(month.judgement.begin(), month.judgement.end());
    std::stable_sort(byRank.begin(), byRank.end(),
                     [](const AreaJudgement& a, const AreaJudgement& b) { return rank(a) > rank(b); });

    auto withAreas = [&](const std::vector<Area>& areas) {
        std::vector<ChosenPhrase> phrases = opening;
        for (Area area : kAreas)  // matters read in their own order
            if (std::find(areas.begin(), areas.end(), area) != areas.end())
                phrases.push_back({areaPhrase(month.judgement[static_cast<int>(area)]), area});
        phrases.insert(phrases.end(), closing.begin(), closing.end());
        return phrases;
    };
    auto fits = [](const std::string& text) {
        return codePointCount(text) <= kTargetCharacters && wordCount(text) <= kTargetWords;
    };
    auto longEnough = [](const std::string& text) {
        return codePointCount(text) >= kLeastCharacters && wordCount(text) >= kLeastWords;
    };

    // Take matters in rank order while they fit; the quiet ones only to reach
    // the least length.
    std::vector<Area> chosen;
    for (const auto& j : byRank) {
        const bool needed = !longEnough(joinedText(withAreas(chosen)));
        if (j.outlook == Outlook::Quiet && !needed) break;
        std::vector<Area> trial = chosen;
        trial.push_back(j.area);
        if (fits(joinedText(withAreas(trial)))) chosen = trial;
    }
    month.phrases = withAreas(chosen);
    month.text = joinedText(month.phrases);
    return month;
}

}  // namespace almanac::forecast
