#pragma once

namespace tavorin::utils {

// One sampled frame of a moving sprite (a nerve dot), played back later frame by frame.
struct TweenRender {
    double x = 0;
    double y = 0;
    double scaleX = 0;
    double scaleY = 0;
    double rotation = 0;
};

}  // namespace tavorin::utils
