#pragma once

#include <string>

#include "platform/display/AssetQueue.hpp"

namespace tavorin::resources {

// The stage's asset queue: a file queued without a name is named by its whole path without
// the extension, so that "assets/hud/low/texture.png" and "assets/anatomy/texture.png" stay
// two assets ("assets/hud/low/texture" and "assets/anatomy/texture").
class VornakAssetManager : public platform::display::AssetQueue {
public:
    VornakAssetManager(SDL_Renderer* renderer, platform::core::Loop& loop, std::string baseDirectory = "",
                       float scaleFactor = 1);

    // "%20" reads as a blank; everything before the last "." is the name. A path without a
    // name there (no ".", or nothing before it) is logged and skipped.
    std::string assetName(const std::string& path) const override;
};

}  // namespace tavorin::resources
