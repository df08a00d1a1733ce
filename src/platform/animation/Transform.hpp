#pragma once

#include "platform/display/Matrix.hpp"

namespace tavorin::platform::animation {

// Position, rotation (radians, clockwise on a y-down screen) and scale of a bone or a display
// in its parent's space. Applied as scale, then rotation, then translation.
struct Transform {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;

    display::Matrix matrix() const;
    // Each field from a to b by w (0 gives a, 1 gives b); rotation goes the way it is written.
    static Transform lerp(const Transform& a, const Transform& b, float w);
    // `offset` added on top: positions and rotations add, scales multiply.
    Transform plus(const Transform& offset) const;

    bool operator==(const Transform&) const = default;
};

}  // namespace tavorin::platform::animation
