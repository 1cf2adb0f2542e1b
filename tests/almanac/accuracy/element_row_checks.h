#pragma once
// Holds one day's Thidi, Nakshatram or Yogam against the reference
// computation, within a tolerance in minutes that the caller states. Every
// check returns the faults it finds as readable lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/check/daily/day_record_values.h"
#include "tests/almanac/accuracy/daily_table_days.h"
#include "tests/almanac/accuracy/element_cycles.h"
#include "tests/almanac/accuracy/written_elements.h"

namespace accuracy {

// One element row of the tables and the cycle it is computed from.
struct ElementRow {
    const char* field;
    std::string TableDay::*value;
    const Cycle* cycle;
    std::vector<int> (*numbersNamed)(std::string_view, almanac::check::NotationSet);
    std::optional<WrittenElements> (*read)(std::string_view value, const TableDay& day);
};
extern const ElementRow kThidiRow;
extern const ElementRow kNakshatramRow;
extern const ElementRow kYogamRow;

struct EndComparison {
    std::vector<std::string> faults;
    std::vector<double> differences;  // minutes, written minus reference, one per written end
};
// Every written end within the tolerance of the reference end of the element
// it names; every name from the day's notation set.
EndComparison compareWrittenEnds(const ElementRow& row, const TableDay& day, double toleranceMinutes);
// Every reference end inside the day (clear of midnight by the tolerance)
// written, with the element it ends.
std::vector<std::string> referenceEndsLeftOut(const ElementRow& row, const TableDay& day, double toleranceMinutes);
// The element the value shows at its written sunrise is the reference one,
// or, when a reference end lies within the tolerance of sunrise, either
// element on its two sides.
std::vector<std::string> sunriseElementFaults(const ElementRow& row, const TableDay& day, double toleranceMinutes);

}  // namespace accuracy
