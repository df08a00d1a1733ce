#pragma once

#include <cstdint>
#include <vector>

namespace tavorin::platform::media {

// One decoded picture (RGBA bytes, rows of width * 4), or the mark that the file ended.
// `generation` counts seeks and `lap` the passes of a looped stretch, so the game thread can
// tell a picture of the current pass from a leftover.
struct VideoFrame {
    std::uint64_t generation = 0;
    std::uint64_t lap = 0;
    double pts = 0;  // seconds on the video's timeline; for the end mark, when the last picture ends
    bool endOfFile = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace tavorin::platform::media
