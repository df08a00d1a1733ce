/*
 * Evaluates a sine swing inside a time window, giving zero outside it or when it is empty.
 */
#include "kit/Wobble.hpp"

#include <cmath>
#include <numbers>

namespace tavorin::tools::kit {

double Wobble::at(double time) const {
    if (time <= from || time >= to || to <= from) return 0;
    return amplitude * std::sin(2 * std::numbers::pi * cycles * (time - from) / (to - from));
}

}  // namespace tavorin::tools::kit
