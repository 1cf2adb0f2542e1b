// The month arrows: one month back or forward inside December 2024 to
// December 2026, each arrow disabled at its own edge of the range.
#include "core/view/PanchangView.h"

using namespace platform;

const PanchangView::MonthArrow PanchangView::previousArrow{"prevMonth", &PanchangView::BackwardMonth};
const PanchangView::MonthArrow PanchangView::nextArrow{"nextMonth", &PanchangView::ForwardMonth};

void PanchangView::BackwardMonth(const TapEvent&) {
    // Without the day panel (the wait for the interstitial) the new month
    // could not show its day, so the step is not taken.
    if (!(year > 2023) || !dayPanelExists()) return;
    if (month == 0) {
        --year;
        if (year >= 2024 && year <= 2026) --yearNum;
        month = 12;
    }
    --month;
    showSteppedMonth(previousArrow, year == 2024 && month == 11, nextArrow);
}

void PanchangView::ForwardMonth(const TapEvent&) {
    if (!(year < 2027) || !dayPanelExists()) return;
    ++month;
    if (month == 12) {
        ++year;
        if (year >= 2024 && year <= 2026) ++yearNum;
        month = 0;
    }
    showSteppedMonth(nextArrow, year == 2026 && month == 11, previousArrow);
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
