#pragma once

#include <functional>
#include <memory>
#include <set>

#include "platform/core/EventDispatcher.hpp"

namespace tavorin::platform::display {
class DisplayObject;
class TouchEvent;
}  // namespace tavorin::platform::display

namespace tavorin::platform::ui {

// Tells its owner about touches outside an object: one that begins outside it, and the end of
// such a touch (outside again). Touches that were already down when watching started don't
// count, so the tap that opened a pop-up doesn't close it when it ends.
class OutsideTouchWatcher {
public:
    // began is true for a touch that began outside, false for one that ended outside.
    using Callback = std::function<void(bool began)>;

    OutsideTouchWatcher() = default;
    ~OutsideTouchWatcher() { stop(); }
    OutsideTouchWatcher(const OutsideTouchWatcher&) = delete;
    OutsideTouchWatcher& operator=(const OutsideTouchWatcher&) = delete;

    // Watches the stage `inside` is on; nothing when it is on none.
    void start(display::DisplayObject& inside, Callback callback);
    void stop();

private:
    void onTouch(const display::TouchEvent& event);

    display::DisplayObject* inside_ = nullptr;
    display::DisplayObject* stage_ = nullptr;
    std::weak_ptr<core::EventDispatcher*> stageAlive_;
    core::ListenerId listener_ = 0;
    Callback callback_;
    std::set<int> outside_;
};

}  // namespace tavorin::platform::ui
