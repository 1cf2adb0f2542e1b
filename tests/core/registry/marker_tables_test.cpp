// The marker tables entry by entry against the table as it is printed, so a
// wrong day in AMPU shows here (the grid tests read AMPU itself).
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/AMPU.h"

namespace {

struct Moon {
    int AM, PU;
    std::optional<int> AM1, PU1;
};
const std::optional<int> none;

// [year index][month index], 2024 to 2026, January to December.
const Moon printedMoonDays[3][12] = {
    {{21, 6}, {20, 5}, {21, 7}, {20, 6}, {19, 5}, {18, 4}, {17, 3}, {16, 1, none, 31}, {14, 29}, {14, 28}, {13, 27},
     {1, 15, 30}},
    {{29, 13}, {28, 12}, {29, 14}, {27, 12}, {27, 12}, {25, 11}, {24, 10}, {23, 9}, {21, 7}, {21, 7}, {20, 5}, {19, 4}},
    {{18, 3}, {17, 1}, {19, 3}, {17, 2}, {16, 1, none, 31}, {15, 29}, {14, 29}, {12, 28}, {11, 26}, {10, 26}, {9, 24},
     {8, 24}},
};

const std::vector<int> printedFestivalDays[3][12] = {
    {{1, 14, 26}, {}, {1, 18}, {2, 10, 15}, {1, 3}, {}, {10}, {9, 15, 18, 31}, {5, 10}, {2, 14, 15}, {4}, {25}},
    {{1, 13, 14, 26}, {26}, {14, 30, 31}, {1, 5, 6, 14, 18}, {1}, {2, 7}, {6, 21}, {15, 16, 27}, {5, 30}, {2, 3, 20},
     {5}, {25}},
    {{1, 13, 14, 26}, {15}, {2, 20, 21, 27}, {1, 3, 5, 14}, {1, 27}, {2, 26}, {}, {10, 15, 25}, {4, 15}, {2, 19, 21},
     {8, 24}, {25}},
};

TEST(MarkerTables, EveryEntryIsThePrintedOne) {
    ASSERT_EQ(AMPU::ampuArray.size(), 3u);
    ASSERT_EQ(AMPU::festArray.size(), 3u);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t m = 0; m < 12; ++m) {
            SCOPED_TRACE("year index " + std::to_string(y) + ", month index " + std::to_string(m));
            const MoonDays& moon = AMPU::ampuArray[y][m];
            const Moon& printed = printedMoonDays[y][m];
            EXPECT_EQ(moon.AM, printed.AM);
            EXPECT_EQ(moon.PU, printed.PU);
            EXPECT_EQ(moon.AM1, printed.AM1);
            EXPECT_EQ(moon.PU1, printed.PU1);
            EXPECT_EQ(AMPU::festArray[y][m], printedFestivalDays[y][m]);
        }
    }
}

}  // namespace
