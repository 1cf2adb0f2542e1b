#include "almanac/calendar/element_timeline.h"

#include <algorithm>
#include <stdexcept>

namespace almanac {
namespace {

// Past a boundary by a minute: well clear of the root's own error and far
// shorter than any element.
constexpr double kPastBoundary = 1.0 / 1440.0;

}  // namespace

ElementTimeline::ElementTimeline(Element element, double from, double to) {
    const int count = elementCount(element);
    int index = elementAt(element, from);
    double start = elementStart(element, from);
    double end = elementEnd(element, from);
    spans_.push_back({index, start, end});
    while (end <= to) {
        start = end;
        index = (index + 1) % count;
        end = elementEnd(element, start + kPastBoundary);
        spans_.push_back({index, start, end});
    }
}

ElementTimeline ElementTimeline::karanasOf(const ElementTimeline& tithis) {
    std::vector<ElementSpan> halves;
    halves.reserve(tithis.spans_.size() * 2);
    for (const ElementSpan& tithi : tithis.spans_) {
        const double middle = elementEnd(Element::Karana, tithi.start + kPastBoundary);
        halves.push_back({2 * tithi.index, tithi.start, middle});
        halves.push_back({2 * tithi.index + 1, middle, tithi.end});
    }
    return ElementTimeline(std::move(halves));
}

std::vector<ElementSpan>::const_iterator ElementTimeline::find(double jd) const {
    const auto it = std::upper_bound(spans_.begin(), spans_.end(), jd,
                                     [](double t, const ElementSpan& s) { return t < s.end; });
    if (it == spans_.end() || jd < it->start) throw std::out_of_range("instant outside the element timeline");
    return it;
}

const ElementSpan& ElementTimeline::at(double jd) const { return *find(jd); }

const ElementSpan& ElementTimeline::after(const ElementSpan& span) const {
    const auto it = find(span.start) + 1;
    if (it == spans_.end()) throw std::out_of_range("no span after the element timeline's last");
    return *it;
}

std::vector<ElementSpan> ElementTimeline::endingWithin(double from, double to) const {
    std::vector<ElementSpan> ending;
    for (auto it = find(from); it != spans_.end() && it->end < to; ++it) ending.push_back(*it);
    return ending;
}

std::vector<ElementSpan> ElementTimeline::overlapping(double from, double to) const {
    std::vector<ElementSpan> spans;
    for (auto it = find(from); it != spans_.end() && it->start < to; ++it) spans.push_back(*it);
    return spans;
}

}  // namespace almanac
