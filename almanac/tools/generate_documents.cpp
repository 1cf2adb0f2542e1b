// Computes every almanac document and writes them under a root folder:
// <root>/Months/<Month>_<Year>.xml, <root>/Months/<Month>F_<Year>.xml and
// <root>/Rashifal/<Sign>_2025.xml; and the registry's list of them.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "almanac/daily/daily_tables.h"
#include "almanac/documents/text_files.h"
#include "almanac/festivals/festival_lists.h"
#include "almanac/forecast/forecasts.h"
#include "almanac/tools/registry_list.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output root> <registry list header>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        almanac::writeDailyTables(root / "Months");
        almanac::writeFestivalLists(root / "Months");
        almanac::writeForecasts(root / "Rashifal");
        almanac::writeTextFile(argv[2], almanac::registryListHeader());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
