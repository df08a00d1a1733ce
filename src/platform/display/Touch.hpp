#pragma once

#include <memory>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Time.hpp"
#include "platform/display/Point.hpp"

namespace tavorin::platform::display {

class DisplayObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Hover };

// One finger or the mouse as a touch event reports it: positions in stage coordinates.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    float globalX = 0;
    float globalY = 0;
    float previousGlobalX = 0;
    float previousGlobalY = 0;
    core::TimePoint timestamp{0};

    // The object the touch began on (or hovers over); nullptr once that object is destroyed.
    DisplayObject* target() const { return targetAlive_.expired() ? nullptr : target_; }
    void setTarget(DisplayObject* target);
    // True when the target is `object` or lies inside it.
    bool isTouching(const DisplayObject& object) const;
    Point getLocation(const DisplayObject& space) const;
    Point getPreviousLocation(const DisplayObject& space) const;
    // How far the touch moved since the previous report, in `space`'s coordinates.
    Point getMovement(const DisplayObject& space) const;

private:
    DisplayObject* target_ = nullptr;
    std::weak_ptr<core::EventDispatcher*> targetAlive_;
};

}  // namespace tavorin::platform::display
