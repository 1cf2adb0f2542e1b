// Computing the records of all 761 days of the covered range from the sky,
// and the part of it that only finds element transitions.
#include <benchmark/benchmark.h>

#include "almanac/daily/daily_sky.h"
#include "almanac/daily/day_record.h"

namespace {

using almanac::CivilDate;
using almanac::daily::DailySky;

constexpr CivilDate kFirst{2024, 12, 1};
constexpr CivilDate kLast{2026, 12, 31};

void AllDaysOfTheRange(benchmark::State& state) {
    for (auto _ : state) {
        const DailySky sky(kFirst, kLast);
        for (CivilDate d = kFirst; d <= kLast; d = almanac::nextDay(d))
            benchmark::DoNotOptimize(almanac::daily::dayRecord(sky, d));
    }
    state.counters["days"] = static_cast<double>(almanac::daysBetween(kFirst, kLast) + 1);
}
BENCHMARK(AllDaysOfTheRange)->Unit(benchmark::kMillisecond);

void ElementTimelinesOfTheRange(benchmark::State& state) {
    using almanac::Element;
    using almanac::ElementTimeline;
    const double from = almanac::localMidnightUt(kFirst);
    const double to = almanac::localMidnightUt(kLast) + 1.0;
    for (auto _ : state) {
        const ElementTimeline tithis(Element::Tithi, from, to);
        benchmark::DoNotOptimize(ElementTimeline::karanasOf(tithis));
        benchmark::DoNotOptimize(ElementTimeline(Element::Nakshatra, from, to));
        benchmark::DoNotOptimize(ElementTimeline(Element::Yoga, from, to));
    }
}
BENCHMARK(ElementTimelinesOfTheRange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
