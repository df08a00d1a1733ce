#pragma once

#include "kit/Bitmap.hpp"

#include <string>
#include <vector>

namespace tavorin::tools::kit {

// One named rectangle of an atlas page; the frame is the untrimmed picture around it.
struct AtlasRegion {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    bool trimmed = false;
    int frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
};

// A page image and its regions, written as the engine's atlas XML beside a PNG.
class TextureAtlas {
public:
    Bitmap image;
    std::vector<AtlasRegion> regions;

    const AtlasRegion* find(const std::string& name) const;
    void writeXml(const std::string& path, const std::string& imagePath) const;
    // Regions only; the caller loads the page it names.
    static TextureAtlas readXml(const std::string& path, std::string* imagePath = nullptr);
};

}  // namespace tavorin::tools::kit
