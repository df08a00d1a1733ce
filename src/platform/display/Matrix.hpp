#pragma once

#include <optional>

#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace tavorin::platform::display {

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static Matrix scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box around the transformed corners.
    Rectangle transformRect(const Rectangle& r) const;
    // This transform first, then `outer`: a child's matrix followed by its parent's.
    Matrix then(const Matrix& outer) const;
    // Empty when the transform collapses space (a zero scale), so nothing can map back.
    std::optional<Matrix> inverted() const;
};

}  // namespace tavorin::platform::display
