#pragma once

#include <cstdint>

#include "platform/core/Time.hpp"
#include "platform/core/TimeSource.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TouchProcessor.hpp"

namespace tavorin::platform::display {

// The root of the display tree. It is always 400 units high and as wide as the viewport's
// aspect ratio makes it, so one unit is viewportHeight / 400 pixels (the content scale
// factor). Dispatches "resize" when the viewport changes its size.
class Stage : public DisplayObjectContainer {
public:
    static constexpr float kHeight = 400;

    // `clock` stamps touches; the loop's engine clock in the app.
    Stage(const core::TimeSource& clock, int viewportWidth, int viewportHeight);

    // A size of zero or less is refused with a log line.
    void setViewport(int pixelWidth, int pixelHeight);
    int viewportWidth() const { return viewportWidth_; }
    int viewportHeight() const { return viewportHeight_; }
    float stageWidth() const { return kHeight * static_cast<float>(viewportWidth_) / static_cast<float>(viewportHeight_); }
    float stageHeight() const { return kHeight; }
    // Viewport pixels per stage unit.
    float contentScaleFactor() const { return static_cast<float>(viewportHeight_) / kHeight; }

    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t rgb) { backgroundColor_ = rgb & 0xFFFFFFu; }

    // Sends "enterFrame" with `elapsed` to every object on the stage that listens for it,
    // parents before children; an object taken off the stage by an earlier listener is skipped.
    void advanceTime(core::Duration elapsed);

    TouchProcessor& touchProcessor() { return touch_; }
    void processTouch(int touchId, TouchPhase phase, float stageX, float stageY) {
        touch_.processTouch(touchId, phase, stageX, stageY);
    }

    // What lies under a point; the stage itself where nothing else does (inside its area).
    DisplayObject* hitTest(Point local) override;

private:
    int viewportWidth_ = 400;
    int viewportHeight_ = 400;
    std::uint32_t backgroundColor_ = 0x000000;
    TouchProcessor touch_;
};

}  // namespace tavorin::platform::display
