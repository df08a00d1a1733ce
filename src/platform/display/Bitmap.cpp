/*
 * Holds an image as rows of four-byte RGBA pixels in one buffer, with bounds-checked access to
 * single pixels and export to PNG.
 */
#include "platform/display/Bitmap.hpp"

#include <stb_image_write.h>

#include "platform/core/Log.hpp"

namespace tavorin::platform::display {

// One bad side zeroes both, so 5 by 0 becomes 0 by 0. pixels_ is sized from these members, which
// must be declared before it.
Bitmap::Bitmap(int width, int height)
    : width_(width > 0 && height > 0 ? width : 0),
      height_(width > 0 && height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Bitmap::Bitmap(int width, int height, std::vector<std::uint8_t> rgba) {
    // A 2 by 3 image needs exactly 24 bytes; a buffer of another size is not taken.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
}

bool Bitmap::contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

std::size_t Bitmap::offset(int x, int y) const {
    // At width 10, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92. Callers check contains first.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
}

Rgba Bitmap::pixel(int x, int y) const {
    if (!contains(x, y)) return {};
    const std::uint8_t* p = &pixels_[offset(x, y)];
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::setPixel(int x, int y, Rgba color) {
    if (!contains(x, y)) return;
    std::uint8_t* p = &pixels_[offset(x, y)];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

bool Bitmap::savePng(const std::string& path) const {
    if (empty()) {
        core::Log::trace("Bitmap", path + ": nothing to save, the bitmap is empty");
        return false;
    }
    // The last argument is the row stride in bytes: rows have no padding. A zero result means
    // failure.
    if (stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) == 0) {
        core::Log::trace("Bitmap", path + ": cannot write the PNG file");
        return false;
    }
    return true;
}

}  // namespace tavorin::platform::display
