// Computes every almanac document and writes them under a root folder:
// <root>/Months/<Month>_<Year>.xml, <root>/Months/<Month>F_<Year>.xml and
// <root>/Rashifal/<Sign>_2025.xml.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "almanac/daily/daily_tables.h"
#include "almanac/festivals/festival_lists.h"
#include "almanac/forecast/forecasts.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output root>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        almanac::writeDailyTables(root / "Months");
        almanac::writeFestivalLists(root / "Months");
        almanac::writeForecasts(root / "Rashifal");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
