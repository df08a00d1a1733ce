#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/Tween.hpp"
#include "platform/animation/TweenHandle.hpp"
#include "platform/core/Loop.hpp"

namespace tavorin::platform::animation {

// Runs tweens and delayed calls in real time. Attached to a loop it advances in the loop's
// animation phase by the engine clock's step, so it keeps going while the game clock is
// paused; a test can also drive advance() itself.
//
// Starting: a tween starts when its delay has passed (at once for none). Starting reads the
// values it moves from and takes each of them over from any started tween of the same target
// and property name, which then stops moving it (and stops altogether when nothing is left
// for it to move, without onComplete). A tween of zero duration and delay completes inside
// add(). Tweens added by a callback during advance() first move in the next advance().
class Juggler {
public:
    Juggler() = default;
    // The loop must outlive the juggler.
    explicit Juggler(core::Loop& loop);
    ~Juggler();
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    TweenHandle add(Tween tween);
    TweenHandle delayedCall(core::Duration delay, Tween::Callback call, const void* target = nullptr);

    // Stops every tween and delayed call of the target, without onComplete.
    void killTweensOf(const void* target);
    // Stops moving one property of the target; the rest of those tweens goes on.
    void killTweensOf(const void* target, std::string_view property);
    bool isTweening(const void* target) const;
    std::size_t activeCount() const;

    void advance(core::Duration elapsed);

    // Stops everything and leaves the loop; the juggler can still be advanced by hand.
    void Dispose();

private:
    void start(Tween& tween);
    void step(Tween& tween, core::Duration elapsed);

    std::vector<std::shared_ptr<Tween>> tweens_;
    core::Loop* loop_ = nullptr;
    core::StepId step_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tavorin::platform::animation
