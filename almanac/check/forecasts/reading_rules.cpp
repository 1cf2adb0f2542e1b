#include "almanac/check/forecasts/reading_rules.h"

#include <set>

#include "almanac/check/forecasts/paragraph_reading.h"

namespace almanac::check {
namespace {

std::string monthLabel(int month) { return "month " + std::to_string(month); }

void checkTopics(int month, const std::vector<ReadSentence>& sentences, ForecastFindings& out) {
    std::set<Topic> spoken;
    for (const auto& s : sentences) {
        for (Topic t : s.topics)
            if (!spoken.insert(t).second)
                out.push_back({ForecastRule::TopicTwice, monthLabel(month) + ": " + std::string(topicName(t)) +
                                                             " again in \"" + s.text + "\""});
        for (const auto& [topic, verdicts] : s.onTopic)
            if (!s.joined && verdicts.count(Verdict::Favourable) && verdicts.count(Verdict::Adverse))
                out.push_back({ForecastRule::OppositeVerdicts,
                               monthLabel(month) + ": \"" + s.text + "\" says " + std::string(topicName(topic)) +
                                   " both ways with no word to join them"});
    }
}

// The opening promises what the rest bears out: "all good" with nothing
// adverse after it, good with more good than bad, a mixed month with both,
// a warning with at least as much bad as good.
void checkOpening(int month, const std::vector<ReadSentence>& sentences, ForecastFindings& out) {
    if (sentences.empty()) return;
    int good = 0, bad = 0, both = 0;
    for (std::size_t i = 1; i < sentences.size(); ++i) {
        good += sentences[i].verdict == Verdict::Favourable;
        bad += sentences[i].verdict == Verdict::Adverse;
        both += sentences[i].verdict == Verdict::Both;
    }
    const ReadSentence& opening = sentences.front();
    bool agrees = false;
    switch (opening.verdict) {
        case Verdict::Favourable: agrees = opening.allGood ? bad + both == 0 && good > 0 : good > bad; break;
        case Verdict::Both: agrees = good + both > 0 && bad + both > 0; break;
        case Verdict::Adverse: agrees = bad + both > 0 && bad >= good; break;
        case Verdict::None: break;
    }
    if (!agrees)
        out.push_back({ForecastRule::OpeningVerdict,
                       monthLabel(month) + ": \"" + opening.text + "\" over " + std::to_string(good) + " good, " +
                           std::to_string(bad) + " adverse and " + std::to_string(both) + " mixed sentences"});
}

}  // namespace

void checkMonthReading(int month, std::string_view text, ForecastFindings& out) {
    const auto sentences = readParagraph(text);
    checkTopics(month, sentences, out);
    checkOpening(month, sentences, out);
}

void checkConsecutiveMonths(const std::array<std::string, 12>& texts, ForecastFindings& out) {
    for (int month = 2; month <= 12; ++month) {
        std::set<std::string> before;
        for (const auto& s : readParagraph(texts[month - 2])) before.insert(s.text);
        for (const auto& s : readParagraph(texts[month - 1]))
            if (before.count(s.text))
                out.push_back({ForecastRule::RepeatedSentence,
                               monthLabel(month) + ": \"" + s.text + "\" stands in the month before too"});
    }
}

}  // namespace almanac::check
