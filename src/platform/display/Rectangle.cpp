/*
 * Combines two rectangles by comparing their edges and turning the result back into a position and
 * size.
 */
#include "platform/display/Rectangle.hpp"

#include <algorithm>

namespace tavorin::platform::display {

Rectangle Rectangle::unionWith(const Rectangle& other) const {
    const float left = std::min(x, other.x);
    const float top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rectangle Rectangle::intersection(const Rectangle& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const float w = std::min(right(), other.right()) - left;
    const float h = std::min(bottom(), other.bottom()) - top;
    // Spans 0 to 10 and 20 to 30 give left 20 and w -10, which becomes size 0. Edges that just
    // touch give 0 too.
    if (w <= 0 || h <= 0) return {left, top, 0, 0};
    return {left, top, w, h};
}

}  // namespace tavorin::platform::display
