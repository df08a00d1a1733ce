#pragma once

#include <memory>
#include <utility>

#include "platform/animation/Tween.hpp"

namespace tavorin::platform::animation {

// What Juggler::add gives back: a weak link to the running tween, to stop it early or ask
// whether it still runs. Outliving the tween (or the juggler) is harmless.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    bool active() const {
        auto t = tween_.lock();
        return t && !t->finished();
    }
    // Stops it where it stands: no further write, no onComplete.
    void kill() {
        if (auto t = tween_.lock()) t->kill();
        tween_.reset();
    }

private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace tavorin::platform::animation
