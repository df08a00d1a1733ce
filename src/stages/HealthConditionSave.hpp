#pragma once

#include <optional>
#include <string>

namespace tavorin::stages {

// One active or past condition of a saved run; stored under the alias "HealthConditionSave".
struct HealthConditionSave {
    std::optional<std::string> Id;
    int TickCount = 0;
};

}  // namespace tavorin::stages
