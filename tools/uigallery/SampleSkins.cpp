/*
 * Paints a table of vector skins into one bitmap, turns it into a texture atlas, and looks up a
 * skin's nine-slice grid by name. One static table pairs a region's name, size and grid with its
 * painter, and packing, painting, the atlas XML and the lookup all read it in the same order. The
 * build first places regions in reference pixels, then paints through a scaled cairo context,
 * copies the pixels into a display bitmap and bleeds edge colours outward before making the
 * texture. Painters draw from their region's own top left corner and know neither scale nor
 * placement.
 */
#include "uigallery/SampleSkins.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

#include "kit/Bitmap.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/XmlFile.hpp"

namespace tavorin::tools::uigallery {

namespace {

using platform::display::Rectangle;

// Channels run from 0 to 1, the range cairo takes.
struct Colour {
    double r, g, b, a = 1;
};

// Splits 0xRRGGBB: 0x3E6A8A gives r = 62 / 255, about 0.24. Alpha comes only from the second
// argument; bits above the low 24 are masked off.
Colour hex(unsigned rgb, double a = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}

// Only adds a path; the caller fills or strokes it. Cairo joins each arc's end to the next arc's
// start with a straight line, which forms the sides. Keep r within half the shorter side, or the
// arcs overlap.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    const double pi = 3.14159265358979323846;
    // Drops the current point; otherwise a line would run from it to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// A rounded box with a vertical gradient, a border and a faint gloss along its top. The gloss
// stays within the top border of the nine-slice grid, so stretching never shows its edge.
void box(cairo_t* cr, double w, double h, double radius, Colour top, Colour bottom, Colour border, double gloss = 0) {
    // The 1.5 wide stroke reaches 0.75 beyond the path, so an inset of 1 keeps the border inside
    // the region.
    roundedRect(cr, 1, 1, w - 2, h - 2, radius);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    // The context holds its own reference since cairo_set_source, so this releases only ours.
    cairo_pattern_destroy(fill);
    cairo_set_source_rgba(cr, border.r, border.g, border.b, border.a);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (gloss <= 0) return;
    // Starts at 2.5: a gloss of 11 ends at 13.5, inside the buttons' 14 unit border, and the
    // panel's 14 ends at 16.5, inside 18. The radius is capped at half the gloss height so the
    // arcs fit.
    roundedRect(cr, 3, 2.5, w - 6, gloss, std::min(radius - 2, gloss / 2));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
    cairo_fill(cr);
}

// A triangle pointing `up`, `down`, `left` or `right` in a w x h box, its base open (it joins the
// callout's background, which overlaps it).
void arrow(cairo_t* cr, double w, double h, char dir, Colour fill, Colour border) {
    // Base, tip, base: in this order an open line through the points traces just the two slanted
    // sides. The base lies one unit outside the box, where build() clips it; for 'u' at 24 x 13
    // the tip is (12, 1) and the base is at y = 14.
    double pts[3][2];
    switch (dir) {
        case 'u': pts[0][0] = 0; pts[0][1] = h + 1; pts[1][0] = w / 2; pts[1][1] = 1; pts[2][0] = w; pts[2][1] = h + 1; break;
        case 'd': pts[0][0] = 0; pts[0][1] = -1; pts[1][0] = w / 2; pts[1][1] = h - 1; pts[2][0] = w; pts[2][1] = -1; break;
        case 'l': pts[0][0] = w + 1; pts[0][1] = 0; pts[1][0] = 1; pts[1][1] = h / 2; pts[2][0] = w + 1; pts[2][1] = h; break;
        default: pts[0][0] = -1; pts[0][1] = 0; pts[1][0] = w - 1; pts[1][1] = h / 2; pts[2][0] = -1; pts[2][1] = h; break;
    }
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    cairo_line_to(cr, pts[1][0], pts[1][1]);
    cairo_line_to(cr, pts[2][0], pts[2][1]);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, fill.r, fill.g, fill.b, fill.a);
    cairo_fill(cr);
    // The fill consumed the path, so it is traced again, this time not closed, to leave the base
    // without a border.
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    cairo_line_to(cr, pts[1][0], pts[1][1]);
    cairo_line_to(cr, pts[2][0], pts[2][1]);
    cairo_set_source_rgba(cr, border.r, border.g, border.b, border.a);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The right half mirrors the left around s / 2 (0.3 against 0.7), so a changed control point needs
// its twin changed too.
void heart(cairo_t* cr, double s) {
    cairo_move_to(cr, s / 2, s * 0.86);
    cairo_curve_to(cr, s * 0.08, s * 0.55, s * 0.02, s * 0.18, s * 0.3, s * 0.14);
    cairo_curve_to(cr, s * 0.42, s * 0.12, s * 0.48, s * 0.2, s / 2, s * 0.28);
    cairo_curve_to(cr, s * 0.52, s * 0.2, s * 0.58, s * 0.12, s * 0.7, s * 0.14);
    cairo_curve_to(cr, s * 0.98, s * 0.18, s * 0.92, s * 0.55, s / 2, s * 0.86);
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_radial(s * 0.38, s * 0.32, 1, s / 2, s / 2, s / 2);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1, 0.55, 0.5);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.78, 0.12, 0.16);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

struct Skin {
    SampleSkins::Region region;
    std::function<void(cairo_t*)> paint;
};

// Shared by the callout box and its arrows, so that they read as one shape.
const Colour kCalloutFill = hex(0x24394A, 0.97), kCalloutBorder = hex(0xF2A65A);

// Built on the first call and then constant, so an index into it stays valid. A grid must leave
// room for the corners: 14 + 20 + 14 = 48 for a button. Skins with an empty grid are not meant to
// stretch.
const std::vector<Skin>& skins() {
    static const std::vector<Skin> all = {
        {{"button-up", 48, 48, {14, 14, 20, 20}}, [](cairo_t* cr) { box(cr, 48, 48, 10, hex(0x3E6A8A), hex(0x2B4C66), hex(0x7FB2D6), 11); }},
        {{"button-hover", 48, 48, {14, 14, 20, 20}}, [](cairo_t* cr) { box(cr, 48, 48, 10, hex(0x5587AB), hex(0x3A6484), hex(0xB9E0F7), 11); }},
        {{"button-down", 48, 48, {14, 14, 20, 20}}, [](cairo_t* cr) { box(cr, 48, 48, 10, hex(0x1D3344), hex(0x2B4C66), hex(0x7FB2D6), 11); }},
        {{"button-disabled", 48, 48, {14, 14, 20, 20}}, [](cairo_t* cr) { box(cr, 48, 48, 10, hex(0x3A3F45), hex(0x30343A), hex(0x55595F), 11); }},
        {{"accent-up", 48, 48, {14, 14, 20, 20}}, [](cairo_t* cr) { box(cr, 48, 48, 10, hex(0xF59A4A), hex(0xD9661A), hex(0xFFD1A3), 11); }},
        {{"accent-down", 48, 48, {14, 14, 20, 20}}, [](cairo_t* cr) { box(cr, 48, 48, 10, hex(0xB04E14), hex(0xD0621C), hex(0xFFB577), 11); }},
        {{"accent-disabled", 48, 48, {14, 14, 20, 20}}, [](cairo_t* cr) { box(cr, 48, 48, 10, hex(0x6B5A4D), hex(0x5A4B40), hex(0x7A6A5E), 11); }},
        {{"panel", 64, 64, {18, 18, 28, 28}}, [](cairo_t* cr) { box(cr, 64, 64, 14, hex(0x1B2B36, 0.96), hex(0x132029, 0.96), hex(0x4E7C99), 14); }},
        {{"callout", 48, 48, {14, 14, 20, 20}}, [](cairo_t* cr) { box(cr, 48, 48, 10, kCalloutFill, kCalloutFill, kCalloutBorder, 11); }},
        {{"arrow-top", 24, 13, {}}, [](cairo_t* cr) { arrow(cr, 24, 13, 'u', kCalloutFill, kCalloutBorder); }},
        {{"arrow-bottom", 24, 13, {}}, [](cairo_t* cr) { arrow(cr, 24, 13, 'd', kCalloutFill, kCalloutBorder); }},
        {{"arrow-left", 13, 24, {}}, [](cairo_t* cr) { arrow(cr, 13, 24, 'l', kCalloutFill, kCalloutBorder); }},
        {{"arrow-right", 13, 24, {}}, [](cairo_t* cr) { arrow(cr, 13, 24, 'r', kCalloutFill, kCalloutBorder); }},
        {{"scroll-thumb", 8, 24, {3, 4, 2, 16}}, [](cairo_t* cr) {
             // The round ends finish at 0.5 + 3.5 = 4, just where the grid's middle begins, so
             // stretching leaves them round.
             roundedRect(cr, 0.5, 0.5, 7, 23, 3.5);
             cairo_set_source_rgba(cr, 0.75, 0.86, 0.93, 0.85);
             cairo_fill(cr);
         }},
        {{"track", 64, 30, {15, 8, 34, 14}}, [](cairo_t* cr) { box(cr, 64, 30, 14, hex(0x0B1319), hex(0x15232D), hex(0x4E7C99)); }},
        {{"input", 48, 40, {10, 10, 28, 20}}, [](cairo_t* cr) { box(cr, 48, 40, 8, hex(0x0B1319), hex(0x101B23), hex(0x7FB2D6)); }},
        {{"item-selected", 32, 32, {6, 6, 20, 20}}, [](cairo_t* cr) {
             roundedRect(cr, 1, 1, 30, 30, 6);
             cairo_set_source_rgba(cr, 0.95, 0.55, 0.22, 0.28);
             cairo_fill(cr);
         }},
        {{"icon-heart", 32, 32, {}}, [](cairo_t* cr) { heart(cr, 32); }},
    };
    return all;
}

// Transparent pixels take the colour of an opaque neighbour, so bilinear sampling at a skin's
// edge fades its own colour out instead of blending in black.
void bleed(platform::display::Bitmap& bitmap) {
    // The first pass colours pixels next to visible ones, the second those next to the first
    // pass's, giving a fringe two pixels wide.
    for (int pass = 0; pass < 2; ++pass) {
        // Reading from a copy keeps colour from running on through pixels set in the same pass.
        const platform::display::Bitmap before = bitmap;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x) {
                if (before.pixel(x, y).a != 0) continue;
                for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const auto n = before.pixel(x + dx, y + dy);
                    // A transparent neighbour still counts if it has a colour, which is how the
                    // second pass builds on the first.
                    if (n.a == 0 && !(n.r || n.g || n.b)) continue;
                    bitmap.setPixel(x, y, {n.r, n.g, n.b, 0});
                    break;
                }
            }
    }
}

}  // namespace

// Arrows and the icon also give an empty rectangle, so the result can't tell them from an unknown
// name.
Rectangle SampleSkins::gridOf(const std::string& name) {
    for (const Skin& skin : skins())
        if (skin.region.name == name) return skin.region.grid;
    return {};
}

std::shared_ptr<platform::display::TextureAtlas> SampleSkins::build(SDL_Renderer* renderer, float scale) {
    // One shelf per row of regions, 2 reference pixels apart.
    constexpr int kAtlasWidth = 256, kGap = 2;
    std::vector<std::pair<int, int>> at;
    int x = kGap, y = kGap, row = 0;
    for (const Skin& skin : skins()) {
        // Five 48 wide buttons fit, the fifth at x = 202 (202 + 48 + 2 = 252); the sixth would
        // need 302 and opens a shelf at y = 2 + 48 + 2 = 52. A region wider than 252 would not fit
        // on a shelf at all.
        if (x + skin.region.width + kGap > kAtlasWidth) {
            x = kGap;
            y += row + kGap;
            row = 0;
        }
        at.emplace_back(x, y);
        x += skin.region.width + kGap;
        row = std::max(row, skin.region.height);
    }
    // The last shelf never wraps, so its height is added here: 118 + 40 + 2 = 160, a 512 x 320
    // canvas at scale 2.
    const int height = y + row + kGap;
    kit::Bitmap canvas(static_cast<int>(std::ceil(kAtlasWidth * scale)), static_cast<int>(std::ceil(height * scale)));
    std::ostringstream xml;
    xml << "<TextureAtlas imagePath=\"sample-skins.png\">";
    for (std::size_t i = 0; i < skins().size(); ++i) {
        const auto& [region, paint] = skins()[i];
        // A fresh context per skin, so no clip, transform or source carries over to the next.
        cairo_t* cr = cairo_create(canvas.surface());
        // Scaling comes before translating so that offsets are scaled too: x = 52 lands on pixel
        // 104 at scale 2, the value written to the XML.
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, at[i].first, at[i].second);
        cairo_rectangle(cr, 0, 0, region.width, region.height);
        cairo_clip(cr);
        paint(cr);
        cairo_destroy(cr);
        xml << "<SubTexture name=\"" << region.name << "\" x=\"" << std::lround(at[i].first * scale) << "\" y=\""
            << std::lround(at[i].second * scale) << "\" width=\"" << std::lround(region.width * scale) << "\" height=\""
            << std::lround(region.height * scale) << "\"/>";
    }
    xml << "</TextureAtlas>";
    // Cairo may hold drawing back; the flush completes it before the pixels are read.
    cairo_surface_flush(canvas.surface());
    platform::display::Bitmap pixels(canvas.width(), canvas.height());
    for (int py = 0; py < canvas.height(); ++py)
        for (int px = 0; px < canvas.width(); ++px) {
            const kit::Rgba c = canvas.pixel(px, py);
            pixels.setPixel(px, py, {c.r, c.g, c.b, c.a});
        }
    bleed(pixels);
    const auto description = platform::display::XmlFile::parse(xml.str(), "sample skins");
    return std::make_shared<platform::display::TextureAtlas>(
        platform::display::Texture::fromBitmap(renderer, pixels, scale), *description);
}

}  // namespace tavorin::tools::uigallery
