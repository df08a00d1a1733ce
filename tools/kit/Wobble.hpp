#pragma once

#include <string>

namespace tavorin::tools::kit {

// A periodic swing added to a property inside a window of time; a whole number of cycles
// starts and ends at zero, so looped stretches of a video join without a jump.
struct Wobble {
    std::string property;
    double amplitude = 0;
    double from = 0, to = 0;
    int cycles = 1;

    double at(double time) const;
};

}  // namespace tavorin::tools::kit
