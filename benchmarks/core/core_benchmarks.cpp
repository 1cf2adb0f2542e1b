// Speed of the registry's build, of a day tap and of a month step, on the
// headless platform.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/headless/headless_app.h"
#include "core/registry/LevelLoader.h"
#include "core/registry/documents.h"
#include "core/view/PanchangView.h"

namespace {

// The real first lookup: once per process, so a single timed run.
void firstLookup(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LevelLoader::lookup("march_2025"));
}
BENCHMARK(firstLookup)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same work repeated: every embedded document parsed afresh.
void parseEveryDocument(benchmark::State& state) {
    std::vector<std::string_view> texts;
#define PANCHANG_TEXT(package, documentClass, key) texts.push_back(package::documentClass::data.xmlText());
    PANCHANG_DOCUMENTS(PANCHANG_TEXT)
#undef PANCHANG_TEXT
    for (auto _ : state) {
        std::vector<std::unique_ptr<CalendarDocument>> documents;
        for (std::string_view text : texts) {
            documents.push_back(std::make_unique<CalendarDocument>(text));
            documents.back()->build();
        }
        benchmark::DoNotOptimize(documents.back()->record(0).exists());
    }
    state.counters["documents"] = double(texts.size());
}
BENCHMARK(parseEveryDocument)->Unit(benchmark::kMillisecond);

struct App {
    explicit App(int year, int month, int day) {
        platform.setDate(year, month, day);
        view = &app::startApp(platform);
    }
    app::HeadlessAppPlatform platform;
    PanchangView* view;
};

// A tap on a day's number: the cells' looks, the lookup and three pages.
void dayTap(benchmark::State& state) {
    App app(2025, 2, 15);
    int day = 1;
    for (auto _ : state) {
        auto* number = app.platform.find("dayHolder/Day_" + std::to_string(day) + "/day_txt");
        app.platform.tap(*number);
        day = day % 31 + 1;
    }
}
BENCHMARK(dayTap)->Unit(benchmark::kMicrosecond);

// One month forward or back: the grid rebuilt and the day shown.
void monthStep(benchmark::State& state) {
    App app(2025, 5, 15);
    auto* next = app.platform.find("*/nextMonth");
    auto* previous = app.platform.find("*/prevMonth");
    bool forward = true;
    for (auto _ : state) {
        app.platform.tap(forward ? *next : *previous);
        forward = !forward;
    }
}
BENCHMARK(monthStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
