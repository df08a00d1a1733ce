#pragma once

#include <limits>
#include <optional>
#include <string>

namespace tavorin::stages {

// One game event of a saved run; stored under the alias "GameEventSave".
struct GameEventSave {
    std::optional<std::string> Id;
    // The event timer's progress toward its next tick.
    double CurrentTime = std::numeric_limits<double>::quiet_NaN();
    // Its base delay.
    double Delay = std::numeric_limits<double>::quiet_NaN();
    bool Activated = false;
    bool Executed = false;
    double RepeatCount = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace tavorin::stages
