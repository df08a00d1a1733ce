/*
 * Holds the settings of a tween and computes its values for the time reached. The chained setters
 * only store; begin() then fixes the start values, and each render() turns elapsed_ into a ratio,
 * eases it, writes the tracks and runs the callbacks. Callbacks and property setters may kill the
 * tween or take its tracks, so finished_ is checked after a callback has run.
 */
#include "platform/animation/Tween.hpp"

#include <algorithm>

#include "platform/animation/Rgb.hpp"

namespace tavorin::platform::animation {

Tween::Tween(const void* target, core::Duration duration)
    : target_(target), duration_(std::max(duration, core::Duration::zero())) {}

Tween Tween::delayedCall(core::Duration delay, Callback call, const void* target) {
    // With no duration and no tracks, the first render has nothing to write and goes straight to
    // onComplete, so the delay alone sets the moment.
    Tween t(target, core::Duration::zero());
    t.delay(delay).onComplete(std::move(call));
    return t;
}

Tween& Tween::to(Property property, double end) {
    tracks_.push_back({std::move(property), 0, end, false, false});
    return *this;
}

Tween& Tween::fromTo(Property property, double start, double end) {
    tracks_.push_back({std::move(property), start, end, true, false});
    return *this;
}

Tween& Tween::toColor(Property property, std::uint32_t end) {
    tracks_.push_back({std::move(property), 0, static_cast<double>(end & 0xFFFFFFu), false, true});
    return *this;
}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::delay(core::Duration delay) {
    delay_ = std::max(delay, core::Duration::zero());
    return *this;
}

Tween& Tween::repeat(int count) {
    // Any negative count is stored as -1, which render() takes as endless.
    repeat_ = count < 0 ? -1 : count;
    return *this;
}

Tween& Tween::yoyo(bool on) {
    yoyo_ = on;
    return *this;
}

Tween& Tween::onStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::bind(std::weak_ptr<void> life) {
    lives_.push_back(std::move(life));
    return *this;
}

bool Tween::tweens(std::string_view property) const {
    return std::any_of(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.property.name == property; });
}

bool Tween::lifeEnded() const {
    return std::any_of(lives_.begin(), lives_.end(), [](const auto& life) { return life.expired(); });
}

bool Tween::call(const Callback& callback) {
    if (callback) {
        Callback keep = callback;  // the callback may replace or drop this tween's own copy
        keep();
    }
    // Checked even when the callback is empty, so an expired token still ends the tween here,
    // before onComplete can run.
    if (!finished_ && lifeEnded()) kill();
    return !finished_;
}

void Tween::begin() {
    started_ = true;
    for (auto& track : tracks_)
        if (!track.fixedStart && track.property.get) track.start = track.property.get();
    call(onStart_);
}

void Tween::apply(double eased) {
    // By index: a setter may start another tween that takes a track of this one over.
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const Track& t = tracks_[i];
        if (!t.property.set) continue;
        if (t.color)
            t.property.set(static_cast<double>(
                Rgb::mix(static_cast<std::uint32_t>(t.start), static_cast<std::uint32_t>(t.end), eased)));
        else
            t.property.set(t.start + (t.end - t.start) * eased);
    }
}

void Tween::render() {
    bool done = true;
    double ratio = 1;
    // A zero duration skips the division below: it ends at ratio 1 on its first render, whatever
    // repeat_ and yoyo_ say.
    if (duration_ > core::Duration::zero()) {
        const core::Duration active = elapsed_ - delay_;
        std::int64_t cycle = active / duration_;
        core::Duration local = active - cycle * duration_;
        // For a duration of 100 and repeat 1, an active time of 250 gives cycle 2, which is past
        // the last play. It is set back to cycle 1 at local 100, so the ratio is exactly 1 and the
        // overshoot is dropped. With yoyo that odd cycle flips it to 0, and the tween ends on its
        // start values.
        done = repeat_ >= 0 && cycle > repeat_;
        if (done) {
            cycle = repeat_;
            local = duration_;
        }
        ratio = static_cast<double>(local.count()) / static_cast<double>(duration_.count());
        if (yoyo_ && cycle % 2 == 1) ratio = 1 - ratio;
    }
    // Easing comes after the yoyo flip, so a backward play retraces the same curve.
    apply(ease_(ratio));
    if (!call(onUpdate_) || !done) return;
    // Set before onComplete, so the callback already sees this tween as finished.
    finished_ = true;
    if (onComplete_) {
        Callback keep = onComplete_;
        keep();
    }
}

void Tween::release(std::string_view property) {
    // A tween that never had tracks, such as a delayed call, must not be killed by the empty check
    // below.
    if (tracks_.empty()) return;
    std::erase_if(tracks_, [&](const Track& t) { return t.property.name == property; });
    if (tracks_.empty()) kill();
}

}  // namespace tavorin::platform::animation
