// The month grid: five rows of seven day cells in `dayHolder`, the days that
// do not fit moved into the empty start of row one, with moon markers,
// festival looks and the selected day.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/AMPU.h"
#include "core/rules/covered_range.h"
#include "core/view/PanchangView.h"

using namespace platform;

namespace {

constexpr Colour selectedNumber = 0x000000;
constexpr Colour plainNumber = 0xFFFFFF;

enum CellLook { normalLook = 1, selectedLook = 2, festivalLook = 3, selectedFestivalLook = 4 };
enum MarkerLook { newMoonMarker = 2, fullMoonMarker = 3 };

TextField* numberOf(const Symbol& cell) { return cell.childAs<TextField>("day_txt"); }

void setNumberColour(const Symbol& cell, Colour colour) {
    if (TextField* number = numberOf(cell)) number->setTextColor(colour);
}

// The day a cell's name gives ("Day_7", "Day_23"): the one or two
// characters after "Day_"; none when they are not digits.
std::optional<int> dayInCellName(std::string_view name) {
    if (name.size() <= 4) return std::nullopt;
    const std::string_view digits = name.substr(4, 2);
    int day = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), day);
    if (error != std::errc() || end == digits.data()) return std::nullopt;
    return day;
}

}  // namespace

int PanchangView::monthLength() const {
    const auto index = static_cast<std::size_t>(month);
    return month == 1 && std::fmod(year, 4) == 0 ? 29 : daysOfMonths.at(index);
}

void PanchangView::createCalendar() {
    daysMonth = monthLength();
    for (int row = 1; row <= weeks; ++row) {
        for (int column = 1; column <= 7; ++column) {
            ++daysNumber;
            if (!(dateNumber < daysMonth && daysNumber >= firstDayOfMonth + 1)) continue;
            ++dateNumber;
            const double day = daysNumber - firstDayOfMonth;
            auto cell = makeDayCell(day);
            const double w = cell->width(), h = cell->height();
            cell->setPosition((w + marginBetweenButtons) * (column - 1) + 5, (h + 8) * (row - 1) + h / 2 + 4);
            dayHolder->addChild(std::move(cell));
            dayHolder->taps().subscribe(TapHandler(this, &PanchangView::onClick));
            markDay(*dayC, day);
            if (row == 5 && ++upperDate > 6) callThirdLine();
        }
    }
    createXMLData(currentDate - 1);
}

void PanchangView::callThirdLine() {
    while (dateNumber < daysMonth) {
        ++thirdLineNum;
        ++dateNumber;
        ++daysNumber;
        const double day = daysNumber - firstDayOfMonth;
        auto cell = makeDayCell(day);
        const double w = cell->width(), h = cell->height();
        // One unit below row one: the spilled days sit in its empty start.
        cell->setPosition((w + marginBetweenButtons) * (thirdLineNum - 1) + 5, h / 2 + 5);
        dayHolder->addChild(std::move(cell));
        markDay(*dayC, day);
    }
}

void PanchangView::ClearTable() {
    for (std::size_t i = dayHolder->childCount(); i > 0; --i) dayHolder->removeChildAt(i - 1);
    dayC = nullptr;
    firstDayOfMonth = DeviceClock::weekday(static_cast<int>(year), static_cast<int>(month), 1);
    daysMonth = daysOfMonths.at(static_cast<std::size_t>(month));
    daysNumber = 0;
    thirdLineNum = 0;
    dateNumber = 0;
    upperDate = 0;
    createCalendar();
}

void PanchangView::onClick(const TapEvent& event) {
    // With the day panel disposed (the wait for the interstitial) there is
    // nothing to show a day in, so a tap selects nothing.
    if (!dayPanelExists() || !event.target) return;
    auto* tapped = dynamic_cast<Symbol*>(event.target->parent());
    // Only the number or the marker of a cell has the cell as its parent.
    if (!tapped || !tapped->name().starts_with("Day")) return;
    const std::optional<int> tappedDay = dayInCellName(tapped->name());
    for (int k = 1; k <= daysMonth; ++k) {
        if (tappedDay == k) {
            tapped->setLook(selectedLook);
            setNumberColour(*tapped, selectedNumber);
            createXMLData(k - 1);
            if (isFestivalDay(k)) tapped->setLook(selectedFestivalLook);
        } else if (auto* cell = dynamic_cast<Symbol*>(dayHolder->childAt(static_cast<std::size_t>(k - 1)))) {
            cell->setLook(normalLook);
            setNumberColour(*cell, plainNumber);
            if (isFestivalDay(k)) cell->setLook(festivalLook);
        }
    }
}

std::unique_ptr<Symbol> PanchangView::makeDayCell(double dayOfMonth) {
    auto cell = platform_.art().create("Day_Mc");
    const std::string day = std::to_string(static_cast<int>(dayOfMonth));
    if (TextField* number = numberOf(*cell)) number->setText(day);
    cell->setName("Day_" + day);
    dayC = cell.get();
    return cell;
}

void PanchangView::markDay(Symbol& cell, double dayOfMonth) {
    // The marker tables hold rows for the years of the range only.
    if (covered_range::hasYearIndex(year)) {
        const MoonDays& moon =
            AMPU::ampuArray.at(static_cast<std::size_t>(yearNum)).at(static_cast<std::size_t>(month));
        if (Symbol* marker = cell.childAs<Symbol>("AP_mc")) {
            if (dayOfMonth == moon.AM || moon.AM1 == dayOfMonth) marker->setLook(newMoonMarker);
            if (dayOfMonth == moon.PU || moon.PU1 == dayOfMonth) marker->setLook(fullMoonMarker);
        }
        if (isFestivalDay(dayOfMonth)) cell.setLook(festivalLook);
    }
    if (dayOfMonth == currentDate) {
        cell.setLook(selectedLook);
        setNumberColour(cell, selectedNumber);
        if (isFestivalDay(dayOfMonth)) cell.setLook(selectedFestivalLook);
    }
}

bool PanchangView::isFestivalDay(double dayOfMonth) const {
    if (!(yearNum >= 0 && yearNum < covered_range::yearCount)) return false;
    const std::vector<int>& days =
        AMPU::festArray.at(static_cast<std::size_t>(yearNum)).at(static_cast<std::size_t>(month));
    return std::find(days.begin(), days.end(), dayOfMonth) != days.end();
}
