#include "utils/IntegerConversion.hpp"

#include <cmath>
#include <limits>

namespace tavorin::utils {

namespace {

// A cast of a value outside int is undefined behaviour in C++, so the ends are held here.
int ToIntInRange(double whole) {
    if (std::isnan(whole)) return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (whole <= lowest) return std::numeric_limits<int>::min();
    if (whole >= highest) return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

}  // namespace

int CutToInt(double value) { return ToIntInRange(std::trunc(value)); }

int NearestInt(double value) {
    // floor(value + 0.5) would round 0.49999999999999994 up; the fraction itself is exact.
    const double below = std::floor(value);
    return ToIntInRange(value - below >= 0.5 ? below + 1.0 : below);
}

}  // namespace tavorin::utils
