#pragma once

#include <vector>

namespace tavorin::tools::kit {

// The coverage of one glyph (0 to 1 per pixel), with the operations its styles are made of.
class GlyphMask {
public:
    GlyphMask(int width, int height) : width_(width), height_(height), values_(width * height, 0.f) {}

    int width() const { return width_; }
    int height() const { return height_; }
    float at(int x, int y) const;  // 0 outside
    void set(int x, int y, float value) { values_[y * width_ + x] = value; }

    // Grown by radius pixels in every direction: the outline's shape.
    GlyphMask dilated(int radius) const;
    // Softened by three box passes, close to a Gaussian of that radius: the glow's shape.
    GlyphMask blurred(int radius) const;

private:
    GlyphMask boxPass(int radius, bool horizontal) const;

    int width_, height_;
    std::vector<float> values_;
};

}  // namespace tavorin::tools::kit
