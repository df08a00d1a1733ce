#pragma once

#include "kit/Bitmap.hpp"
#include "kit/TextureAtlas.hpp"

#include <string>
#include <vector>

namespace tavorin::tools::kit {

// Packs named pictures into one page. Each picture is surrounded by padding; its edge pixels
// are repeated into the inner half of it, so bilinear sampling at a region's border (stretched
// nine-slice skins, scaled glyphs) never pulls in a neighbour or a hard transparent seam.
class AtlasBuilder {
public:
    explicit AtlasBuilder(int padding = 2, int maxSize = 4096) : padding_(padding), maxSize_(maxSize) {}

    // With trim, the transparent border is cut off and kept as the region's frame.
    void add(const std::string& name, Bitmap picture, bool trim = false);
    TextureAtlas build();

private:
    struct Entry {
        std::string name;
        Bitmap picture;
        AtlasRegion region;
    };
    static Entry trimmed(const std::string& name, Bitmap picture);

    int padding_;
    int maxSize_;
    std::vector<Entry> entries_;
};

}  // namespace tavorin::tools::kit
