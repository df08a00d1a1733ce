#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/Ease.hpp"
#include "platform/animation/Property.hpp"
#include "platform/core/Time.hpp"

namespace tavorin::platform::animation {

// A tween: one or more values of one target moved over a duration along an easing curve,
// after an optional delay, optionally repeated and played back and forth. Built as a value,
// then handed to a Juggler, which runs it:
//
//   juggler.add(Tween(&image, Seconds(0.5)).to(alphaOf(image), 1).ease(Ease::linear()).bind(image.aliveToken()));
//
// A tween without values is a delayed call: its onComplete runs once its delay has passed.
class Tween {
public:
    using Callback = std::function<void()>;

    // `target` identifies the tweened object for take-over and killTweensOf; it is never
    // dereferenced.
    Tween(const void* target, core::Duration duration);
    static Tween delayedCall(core::Duration delay, Callback call, const void* target = nullptr);

    // From the value found when the tween starts (after its delay) to `end`.
    Tween& to(Property property, double end);
    Tween& fromTo(Property property, double start, double end);
    // A 0xRRGGBB colour, blended channel by channel.
    Tween& toColor(Property property, std::uint32_t end);

    Tween& ease(Ease ease);
    Tween& delay(core::Duration delay);
    // Plays it `count` more times after the first; -1 repeats until killed.
    Tween& repeat(int count);
    // Every second play runs backwards.
    Tween& yoyo(bool on = true);
    Tween& onStart(Callback callback);
    Tween& onUpdate(Callback callback);
    Tween& onComplete(Callback callback);
    // Ties the tween to an object's life: once the token expires the tween stops without a
    // further write or callback. Pass an EventDispatcher's aliveToken(); may be called for
    // several objects (the target and the owner of the callbacks).
    Tween& bind(std::weak_ptr<void> life);

    const void* target() const { return target_; }
    bool started() const { return started_; }
    bool finished() const { return finished_; }
    bool tweens(std::string_view property) const;

private:
    friend class Juggler;
    friend class TweenHandle;

    struct Track {
        Property property;
        double start = 0;
        double end = 0;
        bool fixedStart = false;
        bool color = false;
    };

    bool lifeEnded() const;
    bool due() const { return elapsed_ >= delay_; }
    // Reads the start values that were not given and runs onStart.
    void begin();
    // Writes the values for the time reached, runs onUpdate and, at the end, onComplete.
    void render();
    void kill() { finished_ = true; }
    // Take-over: drops the tracks of `property`; a tween left with nothing to move is killed.
    void release(std::string_view property);
    // Runs a callback; false when the tween was killed by it or its bound objects are gone.
    bool call(const Callback& callback);
    void apply(double eased);

    const void* target_;
    core::Duration duration_;
    core::Duration delay_{0};
    core::Duration elapsed_{0};
    Ease ease_;
    int repeat_ = 0;
    bool yoyo_ = false;
    std::vector<Track> tracks_;
    std::vector<std::weak_ptr<void>> lives_;
    Callback onStart_, onUpdate_, onComplete_;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace tavorin::platform::animation
