/*
 * Colours a glyph mask in one of four styles. The constructor fixes the margin, which the caller
 * must add around the mask before calling paint. For each pixel, paint stacks outline or halo
 * first and the fill last, blending with over; the fill comes from fillAt and, in the outlined
 * styles, is shaded by lit.
 */
#include "kit/GlyphPainter.hpp"

#include "kit/ToolError.hpp"

#include <algorithm>
#include <cmath>

namespace tavorin::tools::kit {

namespace {

struct Stop {
    float at;
    Rgba colour;
};

// Expects t from 0 to 1; beyond that a channel could leave the byte range. From 200 to 100 at t =
// 0.25 gives 175.
Rgba mix(Rgba a, Rgba b, float t) {
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Stops must be in rising order. Outside their range the end colours hold; between two stops t is
// rescaled. In kBevel, t = 0.27 lies a fifth of the way from 0.2 to 0.55, so red goes from 255 to
// 244.
template <std::size_t N>
Rgba gradient(const Stop (&stops)[N], float t) {
    if (t <= stops[0].at) return stops[0].colour;
    for (std::size_t i = 1; i < N; ++i) {
        if (t <= stops[i].at) return mix(stops[i - 1].colour, stops[i].colour, (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
    }
    return stops[N - 1].colour;
}

// Straight-alpha "source over destination".
Rgba over(Rgba dst, Rgba src, float srcAlpha) {
    // Coverage comes from srcAlpha alone; src.a is not used. White at 0.5 over opaque black gives
    // 128 in each colour channel.
    const float sa = srcAlpha, da = dst.a / 255.f;
    const float oa = sa + da * (1 - sa);
    // Two fully transparent layers would otherwise divide by zero.
    if (oa <= 0) return {};
    auto channel = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    return {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b),
            static_cast<std::uint8_t>(std::lround(oa * 255))};
}

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Stop kBevel[] = {{0.2f, {255, 255, 255, 255}}, {0.55f, {0xC8, 0xF9, 0xFB, 255}}, {0.9f, {0x57, 0xAF, 0xC9, 255}}};
// The middle stops lie only 0.04 apart, which makes a hard light-to-dark line across the letters.
constexpr Stop kMetal[] = {{0.15f, {255, 255, 255, 255}}, {0.48f, {0xC9, 0xD3, 0xD6, 255}},
                           {0.52f, {0x7C, 0x8A, 0x90, 255}}, {0.85f, {0xE6, 0xEE, 0xF0, 255}}};
constexpr Rgba kGlowCore{0xA8, 0xFC, 0xFF, 255};
constexpr Rgba kGlowHalo{0x59, 0xF9, 0xFD, 255};
constexpr Rgba kOutline{0x03, 0x08, 0x0B, 255};

}  // namespace

// Margins grow with the font size in whole pixels: at size 48 bevel and metal get 2 and glow gets
// 3, while plain keeps 1.
GlyphPainter::GlyphPainter(GlyphStyle style, int fontSize) : style_(style) {
    switch (style) {
        case GlyphStyle::Plain: margin_ = 1; break;
        case GlyphStyle::Bevel:
        case GlyphStyle::Metal: margin_ = std::max(1, fontSize / 24); break;
        case GlyphStyle::Glow: margin_ = std::max(2, fontSize / 14); break;
    }
}

GlyphStyle GlyphPainter::styleNamed(const std::string& name) {
    if (name == "plain") return GlyphStyle::Plain;
    if (name == "bevel") return GlyphStyle::Bevel;
    if (name == "metal") return GlyphStyle::Metal;
    if (name == "glow") return GlyphStyle::Glow;
    throw ToolError(name, "no such glyph style (plain, bevel, metal, glow)");
}

Rgba GlyphPainter::fillAt(float t) const {
    switch (style_) {
        case GlyphStyle::Bevel: return gradient(kBevel, t);
        case GlyphStyle::Metal: return gradient(kMetal, t);
        case GlyphStyle::Glow: return kGlowCore;
        case GlyphStyle::Plain: break;
    }
    return kWhite;
}

// Edges that face the top-left light are brightened, those facing away darkened.
Rgba GlyphPainter::lit(Rgba colour, const GlyphMask& mask, int x, int y) const {
    // On a top-left edge the pixel before is empty and the one after is full, so slope is -1 and
    // the colour moves 60% towards white. Inside even coverage slope is 0 and nothing changes.
    const float slope = mask.at(x - 1, y - 1) - mask.at(x + 1, y + 1);
    if (slope < 0) return mix(colour, kWhite, std::min(1.f, -slope) * 0.6f);
    return mix(colour, Rgba{0, 0, 0, 255}, std::min(1.f, slope) * 0.45f);
}

Bitmap GlyphPainter::paint(const GlyphMask& mask, int top, int lineHeight) const {
    Bitmap image(mask.width(), mask.height());
    const bool outlined = style_ == GlyphStyle::Bevel || style_ == GlyphStyle::Metal;
    // Styles that do not use a layer get an empty mask instead of paying for the operation.
    const GlyphMask outline = outlined ? mask.dilated(margin_) : GlyphMask(0, 0);
    const GlyphMask halo = style_ == GlyphStyle::Glow ? mask.blurred(std::max(1, margin_ / 2)) : GlyphMask(0, 0);
    for (int y = 0; y < mask.height(); ++y) {
        // Height is measured down the whole text line, not the glyph, so neighbouring letters
        // share one gradient: top 3, row 5 and line height 40 give 0.2.
        const float t = static_cast<float>(top + y) / std::max(1, lineHeight);
        for (int x = 0; x < mask.width(); ++x) {
            Rgba pixel{};
            if (outlined) pixel = over(pixel, kOutline, outline.at(x, y));
            // The blur thins the coverage, so it is boosted and capped at 1 to stay a valid alpha.
            if (style_ == GlyphStyle::Glow) pixel = over(pixel, kGlowHalo, std::min(1.f, halo.at(x, y) * 1.4f));
            Rgba fill = fillAt(t);
            if (outlined) fill = lit(fill, mask, x, y);
            pixel = over(pixel, fill, mask.at(x, y));
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}

}  // namespace tavorin::tools::kit
