#include "almanac/documents/covered_months.h"

#include "core/rules/covered_range.h"

namespace almanac {

const std::vector<CoveredMonth>& coveredMonths() {
    static const std::vector<CoveredMonth> months = [] {
        std::vector<CoveredMonth> all;
        for (auto m = covered_range::firstMonth; m <= covered_range::lastMonth; m += std::chrono::months(1))
            all.push_back({static_cast<int>(m.year()), static_cast<int>(static_cast<unsigned>(m.month()))});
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

std::string forecastName(std::string_view signWord) {
    std::string name(signWord);
    if (!name.empty()) name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name + "_2025";
}

}  // namespace almanac
