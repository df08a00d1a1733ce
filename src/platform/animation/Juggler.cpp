/*
 * Keeps the running tweens in one list and moves them on at each advance(). A tween enters through
 * add(), begins in start() once it is due, and is rendered by step() until it finishes. Tween code
 * may call back into the juggler or even destroy it, so the methods that run tweens watch a weak
 * reference to alive_ before touching members again.
 */
#include "platform/animation/Juggler.hpp"

#include <algorithm>

namespace tavorin::platform::animation {

// The step captures this, so it has to leave the loop before the juggler goes; the destructor sees
// to that through Dispose().
Juggler::Juggler(core::Loop& loop)
    : loop_(&loop), step_(loop.addStep(core::FramePhase::Animation, [this](core::Duration elapsed) { advance(elapsed); })) {}

Juggler::~Juggler() { Dispose(); }

void Juggler::Dispose() {
    for (auto& t : tweens_) t->kill();
    tweens_.clear();
    if (loop_ != nullptr) loop_->removeStep(step_);
    // Lets a second Dispose() skip the loop, as happens when the destructor follows an explicit
    // call.
    loop_ = nullptr;
}

TweenHandle Juggler::add(Tween tween) {
    auto running = std::make_shared<Tween>(std::move(tween));
    // A tween whose bound object is already gone is never listed, and the caller gets an empty
    // handle.
    if (running->lifeEnded()) return {};
    tweens_.push_back(running);
    TweenHandle handle(running);
    if (!running->due()) return handle;
    std::weak_ptr<bool> alive = alive_;
    start(*running);
    // Zero length: its end value shows at once, as a caller of a 0 s fade expects.
    if (alive.expired()) return handle;
    if (!running->finished() && running->duration_ <= core::Duration::zero()) running->render();
    if (running->finished()) std::erase(tweens_, running);
    return handle;
}

TweenHandle Juggler::delayedCall(core::Duration delay, Tween::Callback call, const void* target) {
    return add(Tween::delayedCall(delay, std::move(call), target));
}

void Juggler::start(Tween& tween) {
    // Tweens without a target never take over from one another.
    if (tween.target_ != nullptr)
        for (auto& other : tweens_) {
            // A tween still waiting out its delay keeps its properties; it does its own take-over
            // when it starts.
            if (other.get() == &tween || other->target_ != tween.target_ || !other->started_ || other->finished_)
                continue;
            for (const auto& track : tween.tracks_) other->release(track.property.name);
        }
    tween.begin();
}

void Juggler::step(Tween& tween, core::Duration elapsed) {
    if (tween.finished_) return;
    if (tween.lifeEnded()) {
        tween.kill();
        return;
    }
    tween.elapsed_ += elapsed;
    if (!tween.started_) {
        if (!tween.due()) return;
        std::weak_ptr<bool> alive = alive_;
        start(tween);
        if (alive.expired() || tween.finished_) return;
    }
    tween.render();
}

void Juggler::advance(core::Duration elapsed) {
    if (elapsed < core::Duration::zero()) elapsed = core::Duration::zero();
    // The copy keeps each tween alive and the iteration valid while callbacks add to or clear
    // tweens_.
    const auto snapshot = tweens_;
    std::weak_ptr<bool> alive = alive_;
    for (const auto& t : snapshot) {
        step(*t, elapsed);
        if (alive.expired()) return;  // a callback destroyed this juggler
    }
    // Removal waits until the loop is done, so finished tweens can linger in tweens_ meanwhile;
    // the queries below filter them out.
    std::erase_if(tweens_, [](const auto& t) { return t->finished_; });
}

void Juggler::killTweensOf(const void* target) {
    // Tweens are stopped but not erased here, so the list keeps its shape when a callback calls
    // this.
    for (auto& t : tweens_)
        if (t->target_ == target) t->kill();
}

void Juggler::killTweensOf(const void* target, std::string_view property) {
    for (auto& t : tweens_)
        if (t->target_ == target) t->release(property);
}

bool Juggler::isTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return t->target_ == target && !t->finished_ && !t->lifeEnded(); });
}

std::size_t Juggler::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished_ && !t->lifeEnded(); }));
}

}  // namespace tavorin::platform::animation
