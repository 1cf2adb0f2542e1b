#include "almanac/documents/covered_months.h"


namespace almanac {

const std::vector<CoveredMonth>& coveredMonths() {
    static const std::vector<CoveredMonth> months = [] {
        std::vector<CoveredMonth> all{{2024, 12}};
        for (int year : {2025, 2026})
            for (int month = 1; month <= 12; ++month) all.push_back({year, month});
        return all;
    }();
    return months;
}

std::string monthClassWord(int month) {
    static const char* const kWords[12] = {"January", "February", "March",     "Aprial",
                                           "May",     "June",     "July",      "August",
                                           "September", "October", "November", "December"};
    return kWords[month - 1];
}

std::string dailyTableName(CoveredMonth m) {
    return monthClassWord(m.month) + "_" + std::to_string(m.year);
}

std::string festivalListName(CoveredMonth m) {
    return monthClassWord(m.month) + "F_" + std::to_string(m.year);
}

}  // namespace almanac
