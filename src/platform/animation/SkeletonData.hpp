#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/ArmatureData.hpp"

namespace tavorin::platform::animation {

// A parsed skeleton file: its armatures by name. Read-only once parsed; armatures built from
// it share it, so it lives as long as the last of them.
struct SkeletonData {
    std::string name;
    double frameRate = 24;
    std::vector<ArmatureData> armatures;

    const ArmatureData* armature(std::string_view armatureName) const;
};

}  // namespace tavorin::platform::animation
