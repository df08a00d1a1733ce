/*
 * Wraps a cairo image surface that has one owner at a time and holds 32-bit pixels with alpha on
 * top and colours premultiplied by it. Single pixels are reached through the surface's memory,
 * with the colours converted on the way in and out; whole areas are copied, extended or turned by
 * cairo drawing calls. Those calls use the SOURCE operator, so they replace what is there, alpha
 * included, instead of blending over it.
 */
#include "kit/Bitmap.hpp"

#include "kit/ToolError.hpp"

#include <utility>

namespace tavorin::tools::kit {

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    // Cairo reports failure through the surface's status, not a null pointer. The surface must be
    // released here, because the destructor doesn't run when a constructor throws.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        throw ToolError("(memory)", "cannot make a " + std::to_string(width) + "x" +
                                        std::to_string(height) + " image");
    }
}

Bitmap::~Bitmap() {
    if (surface_) cairo_surface_destroy(surface_);
}

// The source is left with a null surface, which the destructor and the size getters accept; the
// pixel and drawing methods need a real one.
Bitmap::Bitmap(Bitmap&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    // Without this check, moving a bitmap onto itself would destroy the surface it is about to
    // keep.
    if (this != &other) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = std::exchange(other.surface_, nullptr);
    }
    return *this;
}

Bitmap Bitmap::loadPng(const std::string& path) {
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
        // The text is copied before the surface that holds the status is destroyed.
        std::string reason = cairo_status_to_string(cairo_surface_status(loaded));
        cairo_surface_destroy(loaded);
        throw ToolError(path, "cannot read PNG: " + reason);
    }
    // PNGs without alpha load as RGB24; the rest of the kit reads alpha, so convert.
    Bitmap result(cairo_image_surface_get_width(loaded), cairo_image_surface_get_height(loaded));
    cairo_t* cr = cairo_create(result.surface_);
    cairo_set_source_surface(cr, loaded, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(loaded);
    return result;
}

void Bitmap::savePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw ToolError(path, std::string("cannot write PNG: ") + cairo_status_to_string(status));
    }
}

// A moved-from bitmap reports 0 x 0.
int Bitmap::width() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }
int Bitmap::height() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }

// The stride is in bytes and may exceed width x 4, so the offset is added before the cast to
// pixels. The flush finishes pending cairo drawing before memory is read directly. The row isn't
// range-checked; y must be from 0 to height - 1.
const std::uint32_t* Bitmap::row(int y) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface_));
}

std::uint8_t Bitmap::alpha(int x, int y) const { return row(y)[x] >> 24; }

Rgba Bitmap::pixel(int x, int y) const {
    const std::uint32_t p = row(y)[x];
    const int a = p >> 24;
    // A fully clear pixel has lost its colour, and dividing by its alpha would fail, so the
    // default Rgba is returned.
    if (a == 0) return {};
    // Adding a / 2 rounds to the nearest value: a stored 64 at alpha 128 gives (64 x 255 + 64) /
    // 128 = 128.
    auto unpremultiply = [a](std::uint32_t c) {
        return static_cast<std::uint8_t>((c * 255 + a / 2) / a);
    };
    return {unpremultiply((p >> 16) & 0xFF), unpremultiply((p >> 8) & 0xFF), unpremultiply(p & 0xFF),
            static_cast<std::uint8_t>(a)};
}

// Takes a colour that isn't premultiplied and multiplies it here: 200 at alpha 128 is stored as
// (200 x 128 + 127) / 255 = 100.
void Bitmap::setPixel(int x, int y, Rgba c) {
    unsigned char* data = cairo_image_surface_get_data(surface_);
    auto* pixels = reinterpret_cast<std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface_));
    auto premultiply = [&c](std::uint32_t v) { return (v * c.a + 127) / 255; };
    pixels[x] = (std::uint32_t{c.a} << 24) | (premultiply(c.r) << 16) | (premultiply(c.g) << 8) | premultiply(c.b);
    // Cairo has to be told that the memory changed behind its back, or later drawing may use old
    // pixels.
    cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
}

void Bitmap::copyFrom(const Bitmap& source, int sx, int sy, int w, int h, int dx, int dy) {
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Shifts the source so that its pixel (sx, sy) lands on (dx, dy); the rectangle then limits
    // the copy to w x h.
    cairo_set_source_surface(cr, source.surface_, dx - sx, dy - sy);
    cairo_rectangle(cr, dx, dy, w, h);
    cairo_fill(cr);
    cairo_destroy(cr);
}

void Bitmap::drawExtruded(const Bitmap& source, int dx, int dy, int extra) {
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source.surface_, dx, dy);
    // PAD repeats the nearest edge pixel outside the source, which fills the border. A 10 x 6
    // picture at (2, 2) with extra 1 covers 12 x 8 pixels from (1, 1).
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, dx - extra, dy - extra, source.width() + 2 * extra, source.height() + 2 * extra);
    cairo_fill(cr);
    cairo_destroy(cr);
}

Bitmap Bitmap::rotatedClockwise() const {
    Bitmap turned(height(), width());
    cairo_t* cr = cairo_create(turned.surface_);
    // The quarter turn sends (x, y) to (-y, x), left of the image; the shift by the old height
    // brings it back to (height - y, x). The old top-left corner thus becomes the top-right one.
    cairo_translate(cr, height(), 0);
    cairo_rotate(cr, 1.5707963267948966);
    cairo_set_source_surface(cr, surface_, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return turned;
}

}  // namespace tavorin::tools::kit
