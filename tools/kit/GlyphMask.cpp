/*
 * Holds the neighbourhood operations on a glyph's coverage; each builds a new mask of the same
 * size, so whatever would spread past the border is cut off.
 */
#include "kit/GlyphMask.hpp"

#include <algorithm>

namespace tavorin::tools::kit {

float GlyphMask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.f;
    return values_[y * width_ + x];
}

// Takes the strongest value within a disc around each pixel. Radius 1 covers the pixel and its
// four direct neighbours, as a diagonal has 1 + 1 > 1.
GlyphMask GlyphMask::dilated(int radius) const {
    GlyphMask grown(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float best = 0.f;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    if (dx * dx + dy * dy <= radius * radius) best = std::max(best, at(x + dx, y + dy));
                }
            }
            grown.set(x, y, best);
        }
    }
    return grown;
}

GlyphMask GlyphMask::boxPass(int radius, bool horizontal) const {
    GlyphMask result(width_, height_);
    // The divisor stays the full window even at the border, where outside pixels count as 0, so
    // edges fade.
    const float span = 2.f * radius + 1.f;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float sum = 0.f;
            for (int d = -radius; d <= radius; ++d) sum += horizontal ? at(x + d, y) : at(x, y + d);
            result.set(x, y, sum / span);
        }
    }
    return result;
}

GlyphMask GlyphMask::blurred(int radius) const {
    GlyphMask result = *this;
    for (int pass = 0; pass < 3; ++pass) result = result.boxPass(radius, true).boxPass(radius, false);
    return result;
}

}  // namespace tavorin::tools::kit
