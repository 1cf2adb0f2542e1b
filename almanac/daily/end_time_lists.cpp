#include "almanac/daily/end_time_lists.h"

#include "almanac/daily/clock_text.h"
#include "almanac/daily/vocabulary.h"

namespace almanac::daily {
namespace {

template <class NameOf>
std::string endTimeList(const std::vector<ElementEnding>& endings, NameOf nameOf) {
    std::string text;
    for (const ElementEnding& e : endings) {
        const std::string name = nameOf(e.index);
        if (name.empty()) continue;
        if (!text.empty()) text += " ";
        text += name + " " + clockTime(minuteInDay(e.endMinutes));
    }
    return text;
}

}  // namespace

std::string yogamText(const std::vector<ElementEnding>& endings, int runningYoga, NotationSet set) {
    if (endings.empty()) return yogaName(runningYoga, set) + " " + kWholeDayMark;
    return endTimeList(endings, [set](int yoga) { return yogaName(yoga, set); });
}

std::string karanamText(const std::vector<ElementEnding>& endings, NotationSet set) {
    const std::string text = endTimeList(endings, [set](int karana) {
        return set == NotationSet::Y2025 && isBhadra(karana) ? std::string() : karanaName(karana);
    });
    return text.empty() ? kNotToday : text;
}

}  // namespace almanac::daily
