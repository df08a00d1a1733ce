/*
 * Collects pictures with unique names and lays them out on one page. Adding a picture only stores
 * it with a region whose position is still 0, 0; building packs the padded sizes, fills in the
 * positions and draws the pictures. Rectangles and entries are matched by index throughout.
 */
#include "kit/AtlasBuilder.hpp"

#include "kit/RectPacker.hpp"
#include "kit/ToolError.hpp"

#include <algorithm>

namespace tavorin::tools::kit {

// Finds the smallest box around the pixels whose alpha isn't 0. In a 10 x 8 picture with such
// pixels at x 2..6 and y 1..4, the region is 5 x 4 and its frame is -2, -1, 10, 8: the negative
// offset and full size let a reader restore the original placement.
AtlasBuilder::Entry AtlasBuilder::trimmed(const std::string& name, Bitmap picture) {
    // Starts as an inside-out box, so the first visible pixel sets all four sides.
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.alpha(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) left = top = right = bottom = 0;  // all clear: keep one pixel
    AtlasRegion region{name, 0, 0, right - left + 1, bottom - top + 1, true, -left, -top,
                       picture.width(), picture.height()};
    Bitmap cut(region.width, region.height);
    cut.copyFrom(picture, left, top, region.width, region.height, 0, 0);
    return Entry{name, std::move(cut), region};
}

void AtlasBuilder::add(const std::string& name, Bitmap picture, bool trim) {
    for (const Entry& entry : entries_) {
        if (entry.name == name) throw ToolError(name, "two pictures share this region name");
    }
    if (trim) {
        entries_.push_back(trimmed(name, std::move(picture)));
        return;
    }
    // Sizes are read before the move below, which leaves the picture without a surface and so with
    // width 0.
    AtlasRegion region{name, 0, 0, picture.width(), picture.height()};
    entries_.push_back(Entry{name, std::move(picture), region});
}

TextureAtlas AtlasBuilder::build() {
    std::vector<RectPacker::Rect> rects;
    for (const Entry& entry : entries_) {
        // Padding goes on both sides: with 2, a 10 x 6 picture asks for 14 x 10.
        rects.push_back({entry.region.width + 2 * padding_, entry.region.height + 2 * padding_});
    }
    const auto page = RectPacker::pack(rects, maxSize_);
    if (!page) {
        throw ToolError("(atlas)", "the pictures do not fit a " + std::to_string(maxSize_) + " px page");
    }
    TextureAtlas atlas;
    atlas.image = Bitmap(page->width, page->height);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        AtlasRegion region = entries_[i].region;
        region.x = rects[i].x + padding_;
        region.y = rects[i].y + padding_;
        // Half the padding gets repeated edge pixels; the outer half stays clear.
        atlas.image.drawExtruded(entries_[i].picture, region.x, region.y, padding_ / 2);
        atlas.regions.push_back(region);
    }
    // Sorting by name makes the region order independent of the order of adding.
    std::sort(atlas.regions.begin(), atlas.regions.end(),
              [](const AtlasRegion& a, const AtlasRegion& b) { return a.name < b.name; });
    return atlas;
}

}  // namespace tavorin::tools::kit
