#pragma once
// The month grid's marker tables: new-moon, full-moon and festival days of
// every month, indexed by year index (0 = 2024, 1 = 2025, 2 = 2026) and then
// month index (0 = January).
#include <array>
#include <optional>
#include <vector>

#include "core/rules/covered_range.h"

struct MoonDays {
    int AM;                  // new-moon day
    int PU;                  // full-moon day
    std::optional<int> AM1;  // a second new-moon day, in a month with two
    std::optional<int> PU1;  // a second full-moon day, in a month with two
};

class AMPU {
public:
    static const std::array<std::array<MoonDays, 12>, covered_range::yearCount> ampuArray;
    static const std::array<std::array<std::vector<int>, 12>, covered_range::yearCount> festArray;
};
