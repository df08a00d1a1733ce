#pragma once

#include "kit/Bitmap.hpp"
#include "kit/GlyphMask.hpp"

#include <string>

namespace tavorin::tools::kit {

// The looks of the game's bitmap fonts. Plain glyphs are white so that text formats tint them;
// the styled ones carry their own colours, lit from the top-left like the rest of the art.
enum class GlyphStyle { Plain, Bevel, Metal, Glow };

class GlyphPainter {
public:
    GlyphPainter(GlyphStyle style, int fontSize);

    static GlyphStyle styleNamed(const std::string& name);  // "plain", "bevel", "metal", "glow"

    // Pixels the style needs around the glyph's own coverage (outline, glow).
    int margin() const { return margin_; }
    // mask already includes the margin; top is its first row counted from the top of the line.
    Bitmap paint(const GlyphMask& mask, int top, int lineHeight) const;

private:
    Rgba fillAt(float t) const;
    Rgba lit(Rgba colour, const GlyphMask& mask, int x, int y) const;

    GlyphStyle style_;
    int margin_;
};

}  // namespace tavorin::tools::kit
