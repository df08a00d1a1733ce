#pragma once

#include <limits>
#include <memory>
#include <set>
#include <string>

#include "platform/display/Rectangle.hpp"
#include "platform/display/Texture.hpp"

namespace tavorin::platform::display {
class Image;
class TextureAtlas;
}  // namespace tavorin::platform::display

namespace tavorin::platform::ui {

class Scale9Image;

// A theme's atlas, with what a theme makes of its regions: plain images and nine-slice skins.
// A region the atlas lacks (or a missing atlas) gives a transparent skin and one log line per
// region name, so a theme with a gap in its art still builds every control.
class ThemeTextures {
public:
    explicit ThemeTextures(std::shared_ptr<display::TextureAtlas> atlas);

    const std::shared_ptr<display::TextureAtlas>& atlas() const { return atlas_; }
    display::Texture texture(const std::string& name);
    // Made at width x height (NaN: the region's size x textureScale), borders at textureScale.
    std::shared_ptr<Scale9Image> scale9(const std::string& name, display::Rectangle grid, float textureScale,
                                        float width = std::numeric_limits<float>::quiet_NaN(),
                                        float height = std::numeric_limits<float>::quiet_NaN());
    std::shared_ptr<display::Image> image(const std::string& name, float scale = 1);

private:
    std::shared_ptr<display::TextureAtlas> atlas_;
    std::set<std::string> reported_;
};

}  // namespace tavorin::platform::ui
