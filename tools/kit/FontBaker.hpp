#pragma once

#include "kit/Bitmap.hpp"
#include "kit/BitmapFont.hpp"
#include "kit/GlyphPainter.hpp"

#include <string>
#include <vector>

namespace tavorin::tools::kit {

struct FontSpec {
    std::string fontFile;  // a TrueType font
    std::string face;      // the name the game knows the font by
    int size = 32;         // pixels per em
    GlyphStyle style = GlyphStyle::Plain;
    std::vector<int> codePoints;
};

struct BakedFont {
    BitmapFont font;
    Bitmap page;
    std::vector<int> missing;  // asked for but not in the TrueType font
};

// Renders the glyphs of a TrueType font with FreeType, packs them onto one page and keeps the
// font's own metrics and kerning.
class FontBaker {
public:
    static BakedFont bake(const FontSpec& spec);
    // "ascii", "latin" (Latin-1 and Latin Extended-A) or "latin+cyrillic"; all with the usual
    // typographic quotes, dashes, ellipsis and the euro sign.
    static std::vector<int> charset(const std::string& name);
};

}  // namespace tavorin::tools::kit
