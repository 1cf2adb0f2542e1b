// What the browser tests hold the page to, computed natively:
//   pages YEAR MONTH DAY      the day panel's pages of that day, put together
//                             item by item from the committed daily table
//                             (heading for a day tap, heading on a tab's
//                             return, Shubha strip, main panel for a day tap,
//                             main panel on a tab's return)
//   festivals YEAR MONTH      the Festivals page of that month
//   forecast SIGN             the Rashiphalam page of a sign word
//   display DATE WxH EVENT... the app run headless on device date DATE
//                             (YYYY-MM-DD) and a W x H screen through the
//                             events (tap X Y, key CODE, banner, interstitial,
//                             close); prints what the display list holds, one
//                             line per item ("instance<TAB>look<TAB>text"),
//                             then one per web view ("@name<TAB>x,y,w,h").
// Months are 1 January .. 12 December. Pages are written one after another,
// each ended by a NUL byte.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "almanac/documents/covered_months.h"
#include "app/headless/headless_app.h"
#include "app/web_view_fields.h"
#include "core/rules/calendar_titles.h"
#include "tests/core/support/document_files.h"
#include "tests/core/support/expected_pages.h"

namespace {

void page(const std::string& text) { std::cout << text << '\0'; }

int usage() {
    std::cerr << "usage: browser_oracle pages Y M D | festivals Y M | forecast SIGN | display DATE WxH EVENT...\n";
    return 2;
}

void dayPages(int year, int month, int day) {
    const std::string table = almanac::dailyTableName({year, month});
    const expected::Values record = document_files::dayRecord(table, day - 1);
    const std::string monthName(PanchangView::xmlMonthsC[static_cast<std::size_t>(month - 1)]);
    const std::string ayana(calendar_titles::ayanaName(month - 1, day - 1));
    using expected::Set;
    page(expected::headingStrip(record, Set::dayTap));
    page(expected::headingStrip(record, Set::tabReturn));
    page(expected::shubhaStrip(record));
    page(expected::mainPanel(record, monthName, day, year, ayana, Set::dayTap));
    page(expected::mainPanel(record, monthName, day, year, ayana, Set::tabReturn));
}

std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

int display(const std::vector<std::string>& args) {
    if (args.size() < 2) return usage();
    int year = 0, month = 0, day = 0;
    double width = 0, height = 0;
    if (std::sscanf(args[0].c_str(), "%d-%d-%d", &year, &month, &day) != 3) return usage();
    if (std::sscanf(args[1].c_str(), "%lfx%lf", &width, &height) != 2) return usage();

    app::HeadlessAppPlatform platform;
    platform.setDate(year, month - 1, day);
    platform.setScreenSize(width, height);
    PanchangView& view = app::startApp(platform);
    // The browser's client deactivates the app while it shows the
    // interstitial and activates it again after the dismissal.
    int shows = 0;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& event = args[i];
        if (event == "tap" && i + 2 < args.size()) {
            platform.tapAtScreen(std::atof(args[i + 1].c_str()), std::atof(args[i + 2].c_str()));
            i += 2;
        } else if (event == "key" && i + 1 < args.size()) {
            platform.app().pressKey(static_cast<platform::KeyCode>(std::strtoul(args[++i].c_str(), nullptr, 0)));
        } else if (event == "banner") {
            platform.ads().receiveBanner();
        } else if (event == "interstitial") {
            platform.ads().loadInterstitial();
        } else if (event == "close") {
            platform.ads().dismissInterstitial();
            platform.app().activate();
        } else {
            return usage();
        }
        if (platform.ads().interstitialShows() > shows) {
            shows = platform.ads().interstitialShows();
            platform.app().deactivate();
        }
    }
    const platform::DisplayList list = platform.displayList();
    for (const platform::DisplayItem& item : list.items)
        std::cout << item.instanceName << '\t' << item.look << '\t' << item.text << '\n';
    for (const platform::WebViewItem& webView : list.webViews) {
        const platform::Rect r = webView.onScreen;
        std::cout << '@' << app::fieldHolding(view, *webView.webView) << '\t' << number(r.x) << ',' << number(r.y)
                  << ',' << number(r.width) << ',' << number(r.height) << '\n';
    }
    std::cout << (platform.exitRequested() ? "exited\n" : "");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    const std::string& what = args[0];
    if (what == "pages" && args.size() == 4) {
        dayPages(std::stoi(args[1]), std::stoi(args[2]), std::stoi(args[3]));
    } else if (what == "festivals" && args.size() == 3) {
        const almanac::CoveredMonth month{std::stoi(args[1]), std::stoi(args[2])};
        page(expected::festivalPage(
            document_files::firstRecordMarkup("Months/" + almanac::festivalListName(month) + ".xml")));
    } else if (what == "forecast" && args.size() == 2) {
        page(expected::forecastPage(
            document_files::allRecordsMarkup("Rashifal/" + almanac::forecastName(args[1]) + ".xml")));
    } else if (what == "display") {
        return display({args.begin() + 1, args.end()});
    } else {
        return usage();
    }
    return 0;
}
