/*
 * Turns a transform into an affine matrix, and blends or stacks transforms field by field without
 * going through matrices.
 */
#include "platform/animation/Transform.hpp"

#include <cmath>

namespace tavorin::platform::animation {

display::Matrix Transform::matrix() const {
    const float cs = std::cos(rotation);
    const float sn = std::sin(rotation);
    // With rotation 0 and scales 2 and 3 the first four values are 2, 0, 0, 3.
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

Transform Transform::lerp(const Transform& a, const Transform& b, float w) {
    auto mix = [w](float p, float q) { return p + (q - p) * w; };
    // Rotation isn't wrapped: halfway from 3 to -3 is 0.
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.rotation, b.rotation), mix(a.scaleX, b.scaleX), mix(a.scaleY, b.scaleY)};
}

Transform Transform::plus(const Transform& offset) const {
    return {x + offset.x, y + offset.y, rotation + offset.rotation, scaleX * offset.scaleX, scaleY * offset.scaleY};
}

}  // namespace tavorin::platform::animation
