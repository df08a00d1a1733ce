#pragma once

#include <memory>
#include <string>

#include "platform/display/Rectangle.hpp"

struct SDL_Renderer;

namespace tavorin::platform::display {
class TextureAtlas;
}

namespace tavorin::tools::uigallery {

// The skins of the sample theme, drawn with cairo into one atlas at start: rounded panels and
// buttons with a soft gradient, callout arrows, a scroll thumb, a switch track, an input box.
// Each region's nine-slice grid is given beside its name.
class SampleSkins {
public:
    struct Region {
        const char* name;
        int width;
        int height;
        platform::display::Rectangle grid;  // the stretchable centre
    };

    // The atlas drawn at `scale` pixels per reference pixel (its textures carry that scale).
    static std::shared_ptr<platform::display::TextureAtlas> build(SDL_Renderer* renderer, float scale = 2);
    // The grid of a region, in the texture's points; an empty rectangle for an unknown name.
    static platform::display::Rectangle gridOf(const std::string& name);
};

}  // namespace tavorin::tools::uigallery
