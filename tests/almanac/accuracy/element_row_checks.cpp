#include "tests/almanac/accuracy/element_row_checks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "tests/almanac/accuracy/almanac_names.h"
#include "tests/almanac/accuracy/reference_time.h"

namespace accuracy {

namespace {

using almanac::check::parseClockTime;

double instantOf(Date date, double minutes) { return istMidnightUt(date) + minutes / kMinutesPerDay; }
double minutesBetween(double laterUt, double earlierUt) { return (laterUt - earlierUt) * kMinutesPerDay; }
bool holds(const std::vector<int>& numbers, int n) { return std::find(numbers.begin(), numbers.end(), n) != numbers.end(); }

std::string where(const ElementRow& row, const TableDay& day) {
    return describe(day.date) + " " + row.field + " \"" + day.*row.value + "\"";
}

std::optional<WrittenElements> readTransition(std::string_view value, const TableDay& day) {
    return fromTransition(value, day.set);
}

std::optional<WrittenElements> readYogam(std::string_view value, const TableDay& day) {
    const auto sunrise = parseClockTime(day.sunrise);
    if (!sunrise) return std::nullopt;
    return fromYogam(value, *sunrise);
}

std::optional<WrittenElements> readRow(const ElementRow& row, const TableDay& day) { return row.read(day.*row.value, day); }

// The reference end, of whichever element the name may stand for, nearest
// to the written end.
double nearestReferenceEnd(const Cycle& cycle, const std::vector<int>& numbers, double writtenUt) {
    double best = elementEnd(cycle, numbers.front(), writtenUt);
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        const double end = elementEnd(cycle, numbers[i], writtenUt);
        if (std::abs(end - writtenUt) < std::abs(best - writtenUt)) best = end;
    }
    return best;
}

}  // namespace

const ElementRow kThidiRow{"Thidi", &TableDay::thidi, &kTithi, tithiPositionsNamed, readTransition};
const ElementRow kNakshatramRow{"Nakshatram", &TableDay::nakshatram, &kNakshatra, nakshatraNumbersNamed,
                                readTransition};
const ElementRow kYogamRow{"Yogam", &TableDay::yogam, &kYoga, yogaNumbersNamed, readYogam};

EndComparison compareWrittenEnds(const ElementRow& row, const TableDay& day, double toleranceMinutes) {
    EndComparison result;
    const auto written = readRow(row, day);
    if (!written || written->named.empty()) {
        result.faults.push_back(where(row, day) + " does not read");
        return result;
    }
    for (const WrittenElement& element : written->named) {
        const std::vector<int> numbers = row.numbersNamed(element.name, day.set);
        if (numbers.empty()) {
            result.faults.push_back(where(row, day) + ": \"" + element.name + "\" is no name of its notation set");
            continue;
        }
        if (!element.endMinutes) continue;
        const double writtenUt = instantOf(day.date, *element.endMinutes);
        const double diff = minutesBetween(writtenUt, nearestReferenceEnd(*row.cycle, numbers, writtenUt));
        result.differences.push_back(diff);
        if (std::abs(diff) > toleranceMinutes) {
            std::ostringstream fault;
            fault << where(row, day) << ": " << element.name << " ends " << diff << " min from the reference";
            result.faults.push_back(fault.str());
        }
    }
    return result;
}

std::vector<std::string> referenceEndsLeftOut(const ElementRow& row, const TableDay& day, double toleranceMinutes) {
    const auto written = readRow(row, day);
    if (!written) return {where(row, day) + " does not read"};
    std::vector<std::string> faults;
    const double midnight = istMidnightUt(day.date);
    const double margin = toleranceMinutes / kMinutesPerDay;
    for (const ElementEnd& end : endsBetween(*row.cycle, midnight + margin, midnight + 1.0 - margin)) {
        const bool writtenToo = std::any_of(written->named.begin(), written->named.end(), [&](const auto& e) {
            return e.endMinutes && holds(row.numbersNamed(e.name, day.set), end.number) &&
                   std::abs(minutesBetween(instantOf(day.date, *e.endMinutes), end.jdUt)) <= toleranceMinutes;
        });
        if (!writtenToo) {
            std::ostringstream fault;
            fault << where(row, day) << " lacks the end of element " << end.number << " at "
                  << minutesBetween(end.jdUt, midnight) << " min after midnight";
            faults.push_back(fault.str());
        }
    }
    return faults;
}

std::vector<std::string> sunriseElementFaults(const ElementRow& row, const TableDay& day, double toleranceMinutes) {
    const auto written = readRow(row, day);
    if (!written) return {where(row, day) + " does not read"};
    if (!written->atSunrise) return {};
    const auto sunrise = parseClockTime(day.sunrise);
    if (!sunrise) return {describe(day.date) + " Sunrise \"" + day.sunrise + "\" does not read"};
    const double window = toleranceMinutes / kMinutesPerDay;
    const double sunriseUt = instantOf(day.date, *sunrise);
    const int before = elementAt(*row.cycle, sunriseUt - window);
    const int after = elementAt(*row.cycle, sunriseUt + window);
    const std::vector<int> numbers = row.numbersNamed(*written->atSunrise, day.set);
    if (holds(numbers, before) || holds(numbers, after)) return {};
    return {where(row, day) + " shows " + *written->atSunrise + " at sunrise " + day.sunrise +
            "; the reference has element " + std::to_string(before)};
}

}  // namespace accuracy
