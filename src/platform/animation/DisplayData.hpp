#pragma once

#include <optional>
#include <string>

#include "platform/animation/Transform.hpp"

namespace tavorin::platform::animation {

// One thing a slot can show: an atlas image or a nested armature of the same skeleton.
struct DisplayData {
    enum class Kind { Image, Armature };

    Kind kind = Kind::Image;
    std::string name;  // atlas region or armature name
    Transform offset;  // in the bone's space
    // The point of the image laid on the offset, in the image's pixels; none: its centre.
    std::optional<float> pivotX;
    std::optional<float> pivotY;
};

}  // namespace tavorin::platform::animation
