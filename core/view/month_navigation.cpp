// The month arrows: one month back or forward inside the covered range,
// each arrow disabled at its own edge of the range.
#include "core/rules/covered_range.h"
#include "core/view/PanchangView.h"

using namespace platform;

const PanchangView::MonthArrow PanchangView::previousArrow{"prevMonth", &PanchangView::BackwardMonth};
const PanchangView::MonthArrow PanchangView::nextArrow{"nextMonth", &PanchangView::ForwardMonth};

void PanchangView::BackwardMonth(const TapEvent&) {
    // Without the day panel (the wait for the interstitial) the new month
    // could not show its day, so the step is not taken.
    if (!(year >= covered_range::firstYear) || !dayPanelExists()) return;
    if (month == 0) {
        --year;
        if (covered_range::hasYearIndex(year)) --yearNum;
        month = 12;
    }
    --month;
    showSteppedMonth(previousArrow, covered_range::isFirstMonth(year, month), nextArrow);
}

void PanchangView::ForwardMonth(const TapEvent&) {
    if (!(year <= covered_range::lastYear) || !dayPanelExists()) return;
    ++month;
    if (month == 12) {
        ++year;
        if (covered_range::hasYearIndex(year)) ++yearNum;
        month = 0;
    }
    showSteppedMonth(nextArrow, covered_range::isLastMonth(year, month), previousArrow);
}

void PanchangView::showSteppedMonth(const MonthArrow& tapped, bool reachedEdge, const MonthArrow& other) {
    if (reachedEdge) setArrowEnabled(tapped, false);
    clampCurrentDate();
    ClearTable();
    setMonthTitle(placed("monthName"));
    if (Symbol* otherArrow = placed(other.name); otherArrow && otherArrow->look() == 2) setArrowEnabled(other, true);
}

void PanchangView::clampCurrentDate() {
    // 30 fits every month and 28 every February of the range; the day is
    // never raised again.
    if (currentDate > 30) currentDate = 30;
    if (month == 1 && currentDate > 28) currentDate = 28;
}
