#pragma once

#include <memory>
#include <optional>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscriptions.hpp"
#include "platform/core/Time.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/TouchEvent.hpp"

namespace tavorin::platform::display {

// Recognises taps on a display object (or anything inside it): a touch that begins on the
// target and ends on it, within a small distance of where it began and a short time.
// Dispatches "gesturePossible" when such a touch begins and "gestureRecognized" when it
// ends as a tap, both with the touch's stage position (Point) as payload; a listener may stop
// either from reaching the listeners after it. The gesture goes quiet for good when its
// target is disposed or destroyed, or when the gesture is disposed.
class TapGesture : public core::EventDispatcher {
public:
    static constexpr const char* kPossible = "gesturePossible";
    static constexpr const char* kRecognized = "gestureRecognized";
    // About a fingertip's wobble on a 400-unit-high stage, and a deliberate but short press.
    static constexpr float kDefaultMaxDistance = 12;
    static constexpr core::Duration kDefaultMaxDuration = core::Milliseconds(500);

    explicit TapGesture(DisplayObject& target);
    ~TapGesture() override;

    // Null once the target is gone or the gesture disposed.
    DisplayObject* target() const;
    float maxDistance() const { return maxDistance_; }
    void setMaxDistance(float units) { maxDistance_ = units; }
    core::Duration maxDuration() const { return maxDuration_; }
    void setMaxDuration(core::Duration d) { maxDuration_ = d; }

    void Dispose();

private:
    struct Tracked {
        int id;
        Point start;
        core::TimePoint began;
    };

    void onTouch(const TouchEvent& event);
    void begin(const Touch& touch);
    void end(const Touch& touch);
    bool endsOnTarget(Point at) const;
    bool nearStart(const Touch& touch) const;

    DisplayObject* target_;
    std::weak_ptr<void> targetAlive_;
    core::Subscriptions subscriptions_;
    std::optional<Tracked> tracked_;
    float maxDistance_ = kDefaultMaxDistance;
    core::Duration maxDuration_ = kDefaultMaxDuration;
};

}  // namespace tavorin::platform::display
