/*
 * Keeps the viewport size, passes frame time to listeners in the tree and catches touches that no
 * child takes. Other sizes derive from the viewport on request, so a change only stores two
 * integers and dispatches an event.
 */
#include "platform/display/Stage.hpp"

#include "platform/core/Log.hpp"

namespace tavorin::platform::display {

Stage::Stage(const core::TimeSource& clock, int viewportWidth, int viewportHeight) : touch_(*this, clock) {
    setViewport(viewportWidth, viewportHeight);
}

void Stage::setViewport(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        core::Log::trace("Stage", "viewport " + std::to_string(pixelWidth) + " x " + std::to_string(pixelHeight) +
                                      " refused; keeping " + std::to_string(viewportWidth_) + " x " +
                                      std::to_string(viewportHeight_));
        return;
    }
    // An unchanged size sends no event, and new values are stored before dispatching so that
    // listeners read the new size.
    if (pixelWidth == viewportWidth_ && pixelHeight == viewportHeight_) return;
    viewportWidth_ = pixelWidth;
    viewportHeight_ = pixelHeight;
    dispatchEventWith("resize");
}

void Stage::advanceTime(core::Duration elapsed) {
    static const std::string kEnterFrame = "enterFrame";
    std::vector<ChildPtr> listeners;
    collectDescendants(listeners, [](const DisplayObject& o) { return o.hasEventListener(kEnterFrame); });
    // A listener may destroy the stage, so this token is checked before each further use of
    // members.
    const auto self = aliveToken();
    if (hasEventListener(kEnterFrame)) dispatchEventWith(kEnterFrame, false, elapsed);
    for (const auto& object : listeners) {
        if (self.expired()) return;
        if (object->stage() == this) object->dispatchEventWith(kEnterFrame, false, elapsed);
    }
}

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (DisplayObject* hit = hitTestChildren(local)) return hit;
    // An 800 x 400 pixel viewport gives a 400 x 400 pixel one's height but twice its width.
    return Rectangle{0, 0, stageWidth(), stageHeight()}.contains(local) ? this : nullptr;
}

}  // namespace tavorin::platform::display
