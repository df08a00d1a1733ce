#pragma once

namespace tavorin::platform::media {

// What a video file says about itself once opened. Times in seconds.
struct VideoInfo {
    int width = 0;
    int height = 0;
    double duration = 0;
    double frameRate = 0;
    bool hasAudio = false;
};

}  // namespace tavorin::platform::media
