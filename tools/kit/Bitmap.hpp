#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace tavorin::tools::kit {

// A straight-alpha colour as written to PNG files.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// An image in cairo's premultiplied ARGB32 layout. Cairo draws into it and writes it as a
// straight-alpha PNG, so every tool shares one pixel store without conversions of its own.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);
    ~Bitmap();
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    static Bitmap loadPng(const std::string& path);
    void savePng(const std::string& path) const;

    int width() const;
    int height() const;
    bool empty() const { return surface_ == nullptr; }
    cairo_surface_t* surface() const { return surface_; }

    Rgba pixel(int x, int y) const;
    std::uint8_t alpha(int x, int y) const;
    void setPixel(int x, int y, Rgba colour);
    // Copies the rectangle (sx, sy, w, h) of source to (dx, dy), replacing what is there.
    void copyFrom(const Bitmap& source, int sx, int sy, int w, int h, int dx, int dy);
    // Draws source at (dx, dy) and repeats its edge pixels `extra` pixels outwards.
    void drawExtruded(const Bitmap& source, int dx, int dy, int extra);
    // A new bitmap turned a quarter clockwise: the top edge becomes the right edge.
    Bitmap rotatedClockwise() const;

private:
    explicit Bitmap(cairo_surface_t* surface) : surface_(surface) {}
    const std::uint32_t* row(int y) const;

    cairo_surface_t* surface_ = nullptr;
};

}  // namespace tavorin::tools::kit
