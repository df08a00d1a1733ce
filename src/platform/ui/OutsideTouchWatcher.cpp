/*
 * Listens for touches on the stage and reports those that begin outside a given object, then their
 * end if that is outside too. Start binds the watcher to the object's current stage, onTouch
 * remembers the ids of outside touches between events, and stop unbinds it and forgets them.
 */
#include "platform/ui/OutsideTouchWatcher.hpp"

#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

namespace tavorin::platform::ui {

void OutsideTouchWatcher::start(display::DisplayObject& inside, Callback callback) {
    stop();
    display::Stage* st = inside.stage();
    if (st == nullptr) return;
    inside_ = &inside;
    stage_ = st;
    // The token shows whether the stage still exists, so stop doesn't call into a destroyed one.
    stageAlive_ = st->aliveToken();
    callback_ = std::move(callback);
    listener_ = st->addEventListener(display::TouchEvent::kType, [this](core::Event& e) {
        if (auto* touch = dynamic_cast<display::TouchEvent*>(&e)) onTouch(*touch);
    });
}

void OutsideTouchWatcher::stop() {
    if (stage_ != nullptr && !stageAlive_.expired()) stage_->removeEventListener(listener_);
    stage_ = nullptr;
    inside_ = nullptr;
    outside_.clear();
}

void OutsideTouchWatcher::onTouch(const display::TouchEvent& event) {
    // One touch changes per event; the call may end the watcher (and its owner), so it comes last.
    for (const display::Touch& touch : event.touches()) {
        if (inside_ == nullptr) return;
        const display::DisplayObject* target = touch.target();
        const bool inside = target != nullptr && inside_->isAncestorOf(*target);
        if (touch.phase == display::TouchPhase::Began && !inside) {
            outside_.insert(touch.id);
            // Called through a copy, because the callback may restart or destroy the watcher and
            // with it callback_.
            const Callback callback = callback_;
            callback(true);
            return;
        }
        // Erase runs before the inside test, so a touch that ends inside is forgotten too, without
        // a report.
        if (touch.phase == display::TouchPhase::Ended && outside_.erase(touch.id) != 0 && !inside) {
            const Callback callback = callback_;
            callback(false);
            return;
        }
    }
}

}  // namespace tavorin::platform::ui
