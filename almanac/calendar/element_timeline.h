#pragma once
// The run of one element (tithi, nakshatra, yoga, karana) over a stretch of
// time: each span found from the end of the one before by root finding, so a
// month costs one refinement per element rather than a search through each day.
#include <vector>

#include "almanac/astro/elements.h"

namespace almanac {

struct ElementSpan {
    int index;     // 0-based, as elementAt gives it
    double start;  // JD UT
    double end;    // JD UT
};

class ElementTimeline {
public:
    // Consecutive spans from the one current at `from` to the one current at `to`.
    ElementTimeline(Element element, double from, double to);
    // Karanas are the halves of the tithis: each tithi's midpoint is found
    // anew, its ends are the tithi's own, so the two never disagree.
    static ElementTimeline karanasOf(const ElementTimeline& tithis);

    // The span holding the instant (start <= jd < end); throws std::out_of_range
    // outside the timeline.
    const ElementSpan& at(double jd) const;
    const ElementSpan& after(const ElementSpan& span) const;
    // The spans that end after `from` and before `to`, in order.
    std::vector<ElementSpan> endingWithin(double from, double to) const;
    // The spans that overlap from..to, in order.
    std::vector<ElementSpan> overlapping(double from, double to) const;
    const std::vector<ElementSpan>& spans() const { return spans_; }

private:
    explicit ElementTimeline(std::vector<ElementSpan> spans) : spans_(std::move(spans)) {}
    std::vector<ElementSpan>::const_iterator find(double jd) const;

    std::vector<ElementSpan> spans_;
};

}  // namespace almanac
