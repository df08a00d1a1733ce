/*
 * Cuts a texture into nine slices once, at construction, and draws them as a grid of quads fitted
 * to the current size. Changing the size only stores numbers; spans() works out the column widths
 * and row heights at each render. Two scales are at work: the texture's own turns points into
 * pixels for cutting, and textureScale_ turns points into the drawn border sizes.
 */
#include "platform/ui/Scale9Image.hpp"

#include <algorithm>

#include "platform/display/Painter.hpp"

namespace tavorin::platform::ui {

Scale9Image::Scale9Image(display::Texture texture, display::Rectangle grid, float textureScale)
    : texture_(std::move(texture)),
      grid_(grid),
      textureScale_(textureScale),
      width_(texture_.width() * textureScale),
      height_(texture_.height() * textureScale) {
    if (texture_.empty()) return;
    // Slices are cut in pixels of the texture's region; the grid is in its points.
    const float s = texture_.scale();
    const float w = texture_.region().width, h = texture_.region().height;
    // Clamped so that a grid reaching past the region cannot cut outside it. For a region 60
    // pixels wide at scale 2, a grid from 10 to 20 points cuts at 0, 20, 40 and 60.
    const float xs[4] = {0, std::clamp(grid.x * s, 0.0f, w), std::clamp(grid.right() * s, 0.0f, w), w};
    const float ys[4] = {0, std::clamp(grid.y * s, 0.0f, h), std::clamp(grid.bottom() * s, 0.0f, h), h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            slices_[static_cast<std::size_t>(row * 3 + col)] =
                texture_.subTexture({xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]});
}

void Scale9Image::setSize(float width, float height) {
    width_ = width;
    height_ = height;
}

// With borders 10 and 20, a size of 100 gives 10, 70, 20. A size of 15 gives k = 0.5 and so 5, 0,
// 10: the centre vanishes and the borders keep their proportion. A negative size gives zeros.
std::array<float, 3> Scale9Image::spans(float size, float first, float last) {
    const float borders = first + last;
    if (borders > size && borders > 0) {
        const float k = std::max(0.0f, size) / borders;
        return {first * k, 0, last * k};
    }
    return {first, size - borders, last};
}

void Scale9Image::render(display::Painter& painter) {
    if (texture_.empty() || width_ <= 0 || height_ <= 0) return;
    static constexpr std::array<std::uint32_t, 4> kWhite{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    const float texW = texture_.region().width / texture_.scale();
    const float texH = texture_.region().height / texture_.scale();
    // The far border is what lies beyond the grid's right edge, measured in points and then scaled
    // like the near one.
    const auto cols = spans(width_, grid_.x * textureScale_, (texW - grid_.right()) * textureScale_);
    const auto rows = spans(height_, grid_.y * textureScale_, (texH - grid_.bottom()) * textureScale_);
    float y = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        float x = 0;
        for (std::size_t col = 0; col < 3; ++col) {
            const display::Texture& slice = slices_[row * 3 + col];
            // Empty cells are skipped, as with a collapsed centre or a grid that touches the
            // texture's edge.
            if (cols[col] > 0 && rows[row] > 0 && slice.region().width > 0 && slice.region().height > 0)
                painter.drawQuad(&slice, true, {x, y, cols[col], rows[row]}, kWhite);
            x += cols[col];
        }
        y += rows[row];
    }
}

}  // namespace tavorin::platform::ui
