#pragma once

#include <optional>
#include <vector>

namespace tavorin::tools::kit {

// Places rectangles without overlap in the smallest power-of-two page that holds them all.
class RectPacker {
public:
    struct Rect {
        int width = 0, height = 0;
        int x = 0, y = 0;  // set by pack
    };
    struct Page {
        int width = 0, height = 0;
    };

    // Fills in every rectangle's place; nothing when they do not fit a maxSize x maxSize page.
    static std::optional<Page> pack(std::vector<Rect>& rects, int maxSize);

private:
    static bool packInto(std::vector<Rect>& rects, Page page);
};

}  // namespace tavorin::tools::kit
