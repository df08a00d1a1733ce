#pragma once

#include <string>

#include "platform/animation/Transform.hpp"

namespace tavorin::platform::animation {

// One bone of an armature as the skeleton file gives it.
struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone of the armature, -1 for the armature's origin
    Transform rest;
};

}  // namespace tavorin::platform::animation
