#pragma once

#include <functional>
#include <memory>

#include "platform/animation/Tween.hpp"
#include "platform/animation/TweenHandle.hpp"

namespace tavorin::platform::display {
class DisplayObject;
}

namespace tavorin::utils {

// The widgets' counts and fades run on the animation clock of the stage their display is on:
// real time, so they go on while the game clock is paused. A display off the stage is seen by
// no one, and its tween jumps to its end at once.
class StageTween {
public:
    static platform::animation::TweenHandle Run(platform::display::DisplayObject& display, platform::animation::Tween tween);

    // Counts `value` to `to` over `seconds` with the default ease-out, calling `show` at each
    // step; no time sets and shows the end at once. Ends quietly once `life` has expired.
    static platform::animation::TweenHandle Count(platform::display::DisplayObject& display, double& value, double to,
                                                  double seconds, std::function<void()> show, std::weak_ptr<void> life);
};

}  // namespace tavorin::utils
