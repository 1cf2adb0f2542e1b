#include "tests/core/support/started_app.h"

#include <gtest/gtest.h>

#include <sstream>

#include "almanac/documents/covered_months.h"
#include "tests/core/support/document_files.h"

using namespace platform;

StartedApp::StartedApp(int year, int month, int day, double draw)
    : view([&]() -> PanchangView& {
          platform.setDate(year, month, day);
          platform.setRandomDraw(draw);
          return app::startApp(platform);
      }()) {}

Symbol* StartedApp::cell(int day) const {
    return dynamic_cast<Symbol*>(platform.find("dayHolder/Day_" + std::to_string(day)));
}

int StartedApp::cellLook(int day) const { return platform.lookAt("dayHolder/Day_" + std::to_string(day)); }

int StartedApp::markerLook(int day) const {
    return platform.lookAt("dayHolder/Day_" + std::to_string(day) + "/AP_mc");
}

Colour StartedApp::numberColour(int day) const {
    auto* number = dynamic_cast<TextField*>(platform.find("dayHolder/Day_" + std::to_string(day) + "/day_txt"));
    return number ? number->textColor() : 0x123456;
}

std::vector<int> StartedApp::daysWithLook(int look) const {
    std::vector<int> days;
    for (int day = 1; day <= 31; ++day)
        if (cell(day) && cellLook(day) == look) days.push_back(day);
    return days;
}

std::size_t StartedApp::cellCount() const {
    auto* holder = dynamic_cast<DisplayContainer*>(platform.find("dayHolder"));
    return holder ? holder->childCount() : 0;
}

bool StartedApp::tapNumber(int day) {
    DisplayObject* number = platform.find("dayHolder/Day_" + std::to_string(day) + "/day_txt");
    return number && platform.tap(*number);
}

bool StartedApp::tapMarker(int day) {
    DisplayObject* marker = platform.find("dayHolder/Day_" + std::to_string(day) + "/AP_mc");
    return marker && platform.tap(*marker);
}

bool StartedApp::tapCellCorner(int day) {
    Symbol* c = cell(day);
    return c && platform.tap(*c, {1, 1});
}

bool StartedApp::tapPlaced(std::string_view name) {
    DisplayObject* placed = platform.find("*/" + std::string(name));
    return placed && platform.tap(*placed);
}

bool StartedApp::tapSign(std::string_view signWord) {
    Symbol* screen = forecastScreen();
    DisplayObject* button = screen ? screen->childByName("J_" + std::string(signWord)) : nullptr;
    return button && platform.tap(*button);
}

int StartedApp::placedLook(std::string_view name) const { return platform.lookAt("*/" + std::string(name)); }

std::vector<std::string> StartedApp::contentsAt(Rect rect) const {
    std::vector<std::string> contents;
    for (const WebViewState& state : platform.liveWebViews())
        if (state.viewport == rect) contents.push_back(state.content);
    return contents;
}

std::string StartedApp::contentAt(Rect rect) const {
    const auto contents = contentsAt(rect);
    EXPECT_EQ(contents.size(), 1u) << "web views at (" << rect.x << ", " << rect.y << ")";
    return contents.empty() ? std::string() : contents.front();
}

const WebView* StartedApp::webViewAt(Rect rect) const {
    for (const WebView* webView : surface().webViews())
        if (webView->viewport() == rect) return webView;
    return nullptr;
}

std::vector<Symbol*> StartedApp::onSurface(std::string_view symbolName) const {
    std::vector<Symbol*> found;
    for (std::size_t i = 0; i < surface().childCount(); ++i)
        if (auto* symbol = dynamic_cast<Symbol*>(surface().childAt(i)); symbol && symbol->symbolName() == symbolName)
            found.push_back(symbol);
    return found;
}

Symbol* StartedApp::festivalScreen() const {
    const auto screens = onSurface("FestivalBG");
    return screens.empty() ? nullptr : screens.back();
}

Symbol* StartedApp::forecastScreen() const {
    const auto screens = onSurface("Jothisyam");
    return screens.empty() ? nullptr : screens.back();
}

Surface& StartedApp::surface() const { return const_cast<app::HeadlessAppPlatform&>(platform).surface(); }

namespace {

void describeTree(const DisplayObject& object, const std::string& path, std::ostringstream& out) {
    out << path << " @" << object.x() << "," << object.y();
    if (auto* symbol = dynamic_cast<const Symbol*>(&object)) out << " look " << symbol->look();
    if (auto* text = dynamic_cast<const TextField*>(&object)) out << " text '" << text->text() << "' colour " << text->textColor();
    out << "\n";
    if (auto* container = dynamic_cast<const DisplayContainer*>(&object))
        for (std::size_t i = 0; i < container->childCount(); ++i)
            describeTree(*container->childAt(i), path + "/" + container->childAt(i)->name(), out);
}

std::string dailyTableOf(const PanchangView& view) {
    return almanac::monthClassWord(static_cast<int>(view.month) + 1) + "_" + std::to_string(static_cast<int>(view.year));
}

}  // namespace

std::string StartedApp::describe() const {
    std::ostringstream out;
    describeTree(surface(), "", out);
    for (const WebView* webView : surface().webViews()) {
        const Rect r = webView->viewport();
        out << "web view " << r.x << "," << r.y << " " << r.width << "x" << r.height << " loads "
            << webView->loadCount() << "\n" << webView->content() << "\n";
    }
    return out.str();
}

std::string StartedApp::expectedMainPanel(int day, const std::string& ayana, expected::Set set) const {
    const std::string monthName(PanchangView::xmlMonthsC[static_cast<std::size_t>(view.month)]);
    return expected::mainPanel(document_files::dayRecord(dailyTableOf(view), day - 1), monthName, day,
                               static_cast<int>(view.year), ayana, set);
}

std::string StartedApp::expectedHeading(int day, expected::Set set) const {
    return expected::headingStrip(document_files::dayRecord(dailyTableOf(view), day - 1), set);
}

std::string StartedApp::expectedShubha(int day) const {
    return expected::shubhaStrip(document_files::dayRecord(dailyTableOf(view), day - 1));
}
