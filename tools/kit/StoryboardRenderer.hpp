#pragma once

#include "kit/Bitmap.hpp"
#include "kit/Storyboard.hpp"

#include <vector>

namespace tavorin::tools::kit {

// Draws the frames of a storyboard at any output size; each drawing is rendered once.
class StoryboardRenderer {
public:
    StoryboardRenderer(const Storyboard& board, int width, int height);

    // The frame at time, in cairo's layout (bytes B, G, R, A on this machine).
    const Bitmap& frame(double time);

private:
    const Storyboard& board_;
    std::vector<Bitmap> pictures_;
    std::vector<double> drawingWidths_, drawingHeights_;
    Bitmap frame_;
    double outputScale_;
};

}  // namespace tavorin::tools::kit
