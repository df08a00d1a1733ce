/*
 * Checks two conversions from double to int against one table, one cutting the fraction and one
 * rounding to the nearest, with special values included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "utils/IntegerConversion.hpp"

using tavorin::utils::CutToInt;
using tavorin::utils::NearestInt;

// Halves go towards positive infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2.
TEST(IntegerConversionTest, CutDropsTheFractionTowardZeroAndNearestTakesHalvesUp) {
    struct Case {
        double value;
        int cut;
        int nearest;
    };
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // A plain cast of NaN or an out-of-range double to int is undefined in C++, so the last rows
    // pin the results: 0 for NaN, the nearest int limit for the rest.
    const Case cases[] = {
        {2.5, 2, 3},
        {-2.5, -2, -2},
        {2.9, 2, 3},
        {-2.9, -2, -3},
        {-0.4, 0, 0},
        {0.49999999999999994, 0, 0},  // floor(x + 0.5) would give 1
        {700.7, 700, 701},
        {19500.0, 19500, 19500},
        {22 * 1.15, 25, 25},  // a balance field scaled by a setup
        {22 * 0.8, 17, 18},
        {70 * 1.15, 80, 81},  // the product rounds to exactly 80.5
        {60000 / 41.25, 1454, 1455},
        {nan, 0, 0},
        {inf, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {-1e300, std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutToInt(c.value), c.cut) << c.value;
        EXPECT_EQ(NearestInt(c.value), c.nearest) << c.value;
    }
}
