#include "almanac/tools/registry_list.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "almanac/documents/covered_months.h"
#include "almanac/forecast/zodiac_signs.h"

namespace almanac {
namespace {

std::string entry(const char* package, const std::string& documentClass) {
    std::string key = documentClass;
    key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    std::string line = "    X(";
    line.append(package).append(", ").append(documentClass).append(", ").append(key).append(")");
    return line;
}

}  // namespace

std::string registryListHeader() {
    std::vector<std::string> entries;
    for (const CoveredMonth& m : coveredMonths()) entries.push_back(entry("Months", dailyTableName(m)));
    for (const CoveredMonth& m : coveredMonths()) entries.push_back(entry("Months", festivalListName(m)));
    std::vector<std::string> forecasts;
    for (int sign = 0; sign < forecast::kSignCount; ++sign) forecasts.push_back(forecast::forecastDocumentName(sign));
    std::sort(forecasts.begin(), forecasts.end());  // the registry holds them by name
    for (const std::string& f : forecasts) entries.push_back(entry("Rashifal", f));

    std::string text =
        "#pragma once\n"
        "// Every document the app ships, in the registry's order: its package, its\n"
        "// class and the registry key it is held under (the class name with a\n"
        "// lower-case initial). X(package, documentClass, key) is applied to each.\n"
        "// Written by almanac_generate from the covered months; do not edit.\n"
        "#define PANCHANG_DOCUMENTS(X)";
    for (const std::string& e : entries) text += " \\\n" + e;
    return text + "\n";
}

}  // namespace almanac
