/*
 * Looks up atlas regions by name and wraps them as images or nine-slice skins. Both builders go
 * through texture(), which answers a missing region with a default-made texture, so they build
 * their object either way.
 */
#include "platform/ui/ThemeTextures.hpp"

#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/ui/Scale9Image.hpp"

namespace tavorin::platform::ui {

ThemeTextures::ThemeTextures(std::shared_ptr<display::TextureAtlas> atlas) : atlas_(std::move(atlas)) {}

display::Texture ThemeTextures::texture(const std::string& name) {
    if (atlas_ && atlas_->has(name)) return atlas_->getTexture(name);
    // insert() reports true only for a name not yet in the set, which is what limits the log to
    // one line per name.
    if (reported_.insert(name).second)
        core::Log::trace("ThemeTextures", (atlas_ ? "the theme atlas has no region '" : "no theme atlas for the region '") +
                                              name + "'; its skin stays transparent");
    return {};
}

std::shared_ptr<Scale9Image> ThemeTextures::scale9(const std::string& name, display::Rectangle grid, float textureScale,
                                                   float width, float height) {
    auto skin = std::make_shared<Scale9Image>(texture(name), grid, textureScale);
    // NaN equals nothing, not even itself, hence isnan; each side is tested alone, so a caller may
    // fix just one.
    if (!std::isnan(width)) skin->setWidth(width);
    if (!std::isnan(height)) skin->setHeight(height);
    return skin;
}

std::shared_ptr<display::Image> ThemeTextures::image(const std::string& name, float scale) {
    auto image = std::make_shared<display::Image>(texture(name));
    image->setScale(scale);
    return image;
}

}  // namespace tavorin::platform::ui
