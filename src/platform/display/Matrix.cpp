/*
 * Carries rectangles through an affine transform, and composes and inverts transforms. Results are
 * new values; the operands stay as they are.
 */
#include "platform/display/Matrix.hpp"

#include <algorithm>
#include <cmath>

namespace tavorin::platform::display {

Rectangle Matrix::transformRect(const Rectangle& r) const {
    const Point corners[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                              transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

// Order matters: scaling by 2 and then moving by 10 takes 3 to 16, while the other order gives 26.
Matrix Matrix::then(const Matrix& o) const {
    return {a * o.a + b * o.c,           a * o.b + b * o.d,           c * o.a + d * o.c,
            c * o.b + d * o.d,           tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

// The new translation is the old one taken through the inverse linear part and negated. Scale 2
// with tx 10 inverts to scale 0.5 with tx -5, so 4 maps to 18 and back to 4.
std::optional<Matrix> Matrix::inverted() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace tavorin::platform::display
