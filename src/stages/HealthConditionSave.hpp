#pragma once

#include <optional>
#include <string>

namespace tavorin::stages {

// One active or past condition of a saved run; stored under the alias "HealthConditionSave".
struct HealthConditionSave {
    // The TickCount of a purchase that was waiting for the clock to run again: it was paid for but
    // had not started, so a continued game starts it as a new purchase.
    static constexpr int NOT_STARTED = -1;

    std::optional<std::string> Id;
    int TickCount = 0;
};

}  // namespace tavorin::stages
