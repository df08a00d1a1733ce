#pragma once

#include <vector>

#include "platform/core/TimeSource.hpp"
#include "platform/display/Touch.hpp"

namespace tavorin::platform::display {

class Stage;

// Turns raw pointer input, already in stage units, into "touch" events. A touch is
// hit-tested from the top when it begins and keeps that target until it ends, wherever it
// moves; the mouse without a button hovers, and an object it hovers off gets one more event
// in which it no longer has the touch. Timestamps come from the clock it is given (the loop's).
class TouchProcessor {
public:
    TouchProcessor(Stage& stage, const core::TimeSource& clock) : stage_(stage), clock_(clock) {}

    void processTouch(int touchId, TouchPhase phase, float stageX, float stageY);
    // Touches between began and ended (hovering pointers not counted).
    int activeTouchCount() const;

private:
    Touch* find(int id);
    void begin(int id, float x, float y);
    void update(int id, TouchPhase phase, float x, float y);
    void hover(int id, float x, float y);
    DisplayObject* hitTest(float x, float y);
    // Sends the event to `target`, and to `former` too when the touch just left it.
    void dispatch(const Touch& changed, DisplayObject* target, DisplayObject* former);

    Stage& stage_;
    const core::TimeSource& clock_;
    std::vector<Touch> touches_;
};

}  // namespace tavorin::platform::display
