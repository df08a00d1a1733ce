/*
 * Tries page sizes in order of growing area and returns the first on which stb_rect_pack places
 * the whole list, handing the positions back through the rectangles themselves.
 */
#include "kit/RectPacker.hpp"

#include <stb_rect_pack.h>

#include <algorithm>

namespace tavorin::tools::kit {

// Bottom-left first; when that leaves no room, best fit, which fills the gaps under tall pictures.
bool RectPacker::packInto(std::vector<Rect>& rects, Page page) {
    for (int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
        // With a node for each pixel of width, stb has no need to round widths up to save nodes.
        std::vector<stbrp_node> nodes(page.width);
        stbrp_context context;
        stbrp_init_target(&context, page.width, page.height, nodes.data(), static_cast<int>(nodes.size()));
        stbrp_setup_heuristic(&context, heuristic);
        std::vector<stbrp_rect> placed(rects.size());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            placed[i] = stbrp_rect{static_cast<int>(i), rects[i].width, rects[i].height, 0, 0, 0};
        }
        // A failed try leaves rects untouched; positions are copied over only once the whole list
        // fits.
        if (!stbrp_pack_rects(&context, placed.data(), static_cast<int>(placed.size()))) continue;
        for (const stbrp_rect& r : placed) {
            rects[r.id].x = r.x;
            rects[r.id].y = r.y;
        }
        return true;
    }
    return false;
}

std::optional<RectPacker::Page> RectPacker::pack(std::vector<Rect>& rects, int maxSize) {
    long long area = 0;
    int widest = 1, tallest = 1;
    for (const Rect& r : rects) {
        area += static_cast<long long>(r.width) * r.height;
        widest = std::max(widest, r.width);
        tallest = std::max(tallest, r.height);
    }
    // Candidate pages from the smallest area up; squares before the wide page of the same area.
    std::vector<Page> candidates;
    for (int w = 16; w <= maxSize; w *= 2) {
        // Pages are square or twice as wide as high, so a single 10 x 100 picture needs 128 x 128.
        // A maxSize of 1000 stops at 512, and one below 16 gives no page.
        for (int h = std::max(16, w / 2); h <= std::min(maxSize, w); h *= 2) {
            // Enough area does not prove a fit; this only drops hopeless pages before the costlier
            // packing.
            if (w >= widest && h >= tallest && static_cast<long long>(w) * h >= area) candidates.push_back({w, h});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](Page a, Page b) {
        return static_cast<long long>(a.width) * a.height < static_cast<long long>(b.width) * b.height;
    });
    for (Page page : candidates) {
        if (packInto(rects, page)) return page;
    }
    return std::nullopt;
}

}  // namespace tavorin::tools::kit
