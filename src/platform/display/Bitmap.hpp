#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavorin::platform::display {

// One pixel, straight alpha.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// Pixels in memory, RGBA8, rows top to bottom: what the renderer reads back.
class Bitmap {
public:
    Bitmap() = default;
    // Fully transparent.
    Bitmap(int width, int height);
    // `rgba` must hold width * height * 4 bytes; anything else gives an empty bitmap.
    Bitmap(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::uint8_t* data() const { return pixels_.data(); }
    // Transparent black outside the bitmap.
    Rgba pixel(int x, int y) const;
    void setPixel(int x, int y, Rgba color);

    // Writes a PNG; false (after one log line) when the file cannot be written.
    bool savePng(const std::string& path) const;

private:
    bool contains(int x, int y) const;
    std::size_t offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace tavorin::platform::display
