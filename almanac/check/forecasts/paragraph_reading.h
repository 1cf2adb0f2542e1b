#pragma once
// A month's forecast text read as its reader takes it: sentence by sentence,
// what each speaks of and whether it promises good or warns of bad.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace almanac::check {

enum class Topic {
    Work, Trade, Money, Debts, Family, Marriage, Health, Travel,
    HouseAndLand, Officials, Courts, Studies, Vehicles, Worship
};
std::string_view topicName(Topic topic);

enum class Verdict { None, Favourable, Adverse, Both };

struct ReadSentence {
    std::string text;  // without its full stop
    std::set<Topic> topics;
    Verdict verdict = Verdict::None;      // the sentence as a whole
    std::map<Topic, std::set<Verdict>> onTopic;  // what it says on each topic, clause by clause
    bool joined = false;                  // holds a joining word: "కానీ", "అయినా", "... ఉన్నా"
    bool allGood = false;                 // "అన్నివిధాలా"
};

// The text after the heading, split at its full stops.
std::vector<ReadSentence> readParagraph(std::string_view text);

}  // namespace almanac::check
