#include "almanac/check/daily/element_streams.h"

#include "almanac/check/daily/almanac_names.h"

namespace almanac::check {
namespace {

using Step = StreamItem::Step;

int successor(int position, const std::vector<std::string>& names) {
    const int size = static_cast<int>(names.size());
    int next = (position + 1) % size;
    while (names[next].empty()) next = (next + 1) % size;
    return next;
}

// Items of a Thidi or Nakshatram value; the first continues what the day before left running.
void addTransitionItems(const DailySequence& s, ElementStream& stream,
                        std::optional<Transition> ReadValues::*field) {
    const Transition* before = nullptr;
    for (std::size_t i = 0; i < s.days.size(); ++i) {
        const auto& value = s.days[i].read.*field;
        if (!value) {
            before = nullptr;
            continue;
        }
        Step step = Step::Afresh;
        if (before && s.continues(i))
            step = before->form == TransitionForm::TwoEndTimes ? Step::Next : Step::Same;
        for (std::size_t part = 0; part < value->parts.size(); ++part) {
            const auto& p = value->parts[part];
            std::optional<long> end;
            if (p.end) end = s.days[i].absolute(*p.end);
            stream.items.push_back({i, part, p.name, part == 0 ? step : Step::Next, end, {}});
        }
        before = &*value;
    }
}

void addYogaItems(const DailySequence& s, ElementStream& stream) {
    const EndTimeList* before = nullptr;
    for (std::size_t i = 0; i < s.days.size(); ++i) {
        const auto& value = s.days[i].read.yogam;
        if (!value || value->notToday) {
            before = nullptr;
            continue;
        }
        Step step = Step::Afresh;
        // A whole-day yoga is named again on the day it ends.
        if (before && s.continues(i)) step = before->wholeDayName ? Step::Same : Step::Next;
        std::size_t part = 0;
        for (const auto& [name, end] : value->ends) {
            stream.items.push_back({i, part++, name, step, s.days[i].absolute(end), {}});
            step = Step::Next;
        }
        if (value->wholeDayName) stream.items.push_back({i, part, *value->wholeDayName, step, {}, {}});
        before = &*value;
    }
}

void addKaranaItems(const DailySequence& s, ElementStream& stream) {
    bool running = false;
    for (std::size_t i = 0; i < s.days.size(); ++i) {
        const auto& value = s.days[i].read.karanam;
        running = running && s.continues(i);
        if (!value || value->wholeDayName) {
            running = false;
            continue;
        }
        // A day on which no named karana ends adds nothing and keeps the run going.
        std::size_t part = 0;
        for (const auto& [name, end] : value->ends) {
            stream.items.push_back({i, part++, name, running ? Step::Next : Step::Afresh, s.days[i].absolute(end), {}});
            running = true;
        }
    }
}

}  // namespace

void followCycle(ElementStream& stream, const std::function<const std::vector<std::string>&(const StreamItem&)>& namesOf) {
    auto& items = stream.items;
    std::vector<std::vector<int>> paths;  // candidate positions of the segment's items
    std::size_t segmentStart = 0;

    auto closeSegment = [&](std::size_t end) {
        for (std::size_t k = segmentStart; k < end && !paths.empty(); ++k) {
            const int position = paths.front()[k - segmentStart];
            bool agreed = true;
            for (const auto& path : paths) agreed = agreed && path[k - segmentStart] == position;
            if (agreed) items[k].position = position;
        }
    };
    auto startSegment = [&](std::size_t at) {
        segmentStart = at;
        paths.clear();
        const auto& names = namesOf(items[at]);
        for (int p = 0; p < static_cast<int>(names.size()); ++p)
            if (names[p] == items[at].name) paths.push_back({p});
    };

    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& names = namesOf(items[i]);
        if (!indexIn(names, items[i].name)) {
            // A name from no list is reported by itself; the run starts again after it.
            closeSegment(i);
            paths.clear();
            continue;
        }
        if (items[i].step == Step::Afresh || paths.empty()) {
            closeSegment(i);
            startSegment(i);
            continue;
        }
        std::vector<std::vector<int>> kept;
        for (auto& path : paths) {
            const int p = items[i].step == Step::Same ? path.back() : successor(path.back(), names);
            if (names[p] != items[i].name) continue;
            path.push_back(p);
            kept.push_back(std::move(path));
        }
        if (kept.empty()) {
            stream.breaks.push_back(i);
            closeSegment(i);
            startSegment(i);
        } else {
            paths = std::move(kept);
        }
    }
    closeSegment(items.size());
}

void followElementStreams(DailySequence& s) {
    auto setOf = [&s](const StreamItem& item) { return s.days[item.day].set(); };
    addTransitionItems(s, s.tithis, &ReadValues::thidi);
    followCycle(s.tithis, [&](const StreamItem& item) -> const auto& { return tithiNames(setOf(item)); });
    addTransitionItems(s, s.nakshatras, &ReadValues::nakshatram);
    followCycle(s.nakshatras, [&](const StreamItem& item) -> const auto& { return nakshatraNames(setOf(item)); });
    addYogaItems(s, s.yogas);
    followCycle(s.yogas, [&](const StreamItem& item) -> const auto& { return yogaNames(setOf(item)); });
    addKaranaItems(s, s.karanas);
    followCycle(s.karanas, [&](const StreamItem& item) -> const auto& { return karanaNames(setOf(item)); });
}

}  // namespace almanac::check
