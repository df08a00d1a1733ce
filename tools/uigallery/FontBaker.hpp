#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;

namespace tavorin::platform::display {
class BitmapFont;
}

namespace tavorin::tools::uigallery {

// Bakes a bitmap font from a TrueType font with FreeType, in memory: Latin (with Latin-1 and
// Latin Extended-A) and Cyrillic, white glyphs on one page, the font's own kerning for ASCII.
// Only the gallery and the tests use it; the game's fonts are built by the asset tools.
class FontBaker {
public:
    // nullptr, after one log line naming the file, when the font can't be read.
    static std::shared_ptr<platform::display::BitmapFont> bake(SDL_Renderer* renderer, const std::string& ttfPath,
                                                               int pixelSize);
    // DejaVu Sans, which every build machine has (fonts-dejavu-core).
    static std::string defaultFontPath();
};

}  // namespace tavorin::tools::uigallery
