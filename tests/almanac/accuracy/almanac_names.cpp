#include "tests/almanac/accuracy/almanac_names.h"

#include "almanac/check/daily/almanac_names.h"

namespace accuracy {

namespace {

// 1-based numbers of every place the name holds in the list.
std::vector<int> numbersOf(const std::vector<std::string>& names, std::string_view name) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) numbers.push_back(static_cast<int>(i) + 1);
    return numbers;
}

}  // namespace

std::vector<int> tithiPositionsNamed(std::string_view name, NotationSet set) {
    return numbersOf(almanac::check::tithiNames(set), name);
}

std::vector<int> nakshatraNumbersNamed(std::string_view name, NotationSet set) {
    return numbersOf(almanac::check::nakshatraNames(set), name);
}

std::vector<int> yogaNumbersNamed(std::string_view name, NotationSet set) {
    return numbersOf(almanac::check::yogaNames(set), name);
}

}  // namespace accuracy
