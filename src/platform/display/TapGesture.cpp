/*
 * Follows one touch at a time from its start on the target to its end, and reports it as a tap if
 * it passes the limits. onTouch drives the state: begin stores the touch, too long a move drops
 * it, and end makes the final decision.
 */
#include "platform/display/TapGesture.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.hpp"

namespace tavorin::platform::display {

TapGesture::TapGesture(DisplayObject& target) : target_(&target), targetAlive_(target.aliveToken()) {
    subscriptions_.listen(target, TouchEvent::kType, [this](core::Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
}

TapGesture::~TapGesture() { Dispose(); }

void TapGesture::Dispose() {
    subscriptions_.clear();
    tracked_.reset();
    target_ = nullptr;
    removeAllEventListeners();
}

// The raw pointer is handed out only while the target's token lives, so callers must go through
// this check before using target_.
DisplayObject* TapGesture::target() const { return targetAlive_.expired() ? nullptr : target_; }

void TapGesture::onTouch(const TouchEvent& event) {
    if (target() == nullptr) return;
    const auto& touches = event.touches();
    const bool trackedActive = tracked_ && std::any_of(touches.begin(), touches.end(),
                                                       [&](const Touch& t) { return t.id == tracked_->id; });
    // A touch that vanished without an end (its object left the stage) leaves nothing behind.
    if (!trackedActive) tracked_.reset();
    if (!tracked_) {
        if (const Touch* t = event.getTouch(*target_, TouchPhase::Began)) begin(*t);
        return;
    }
    for (const Touch& t : touches) {
        if (t.id != tracked_->id) continue;
        // Straying too far once drops the touch for good, even if it comes back before ending.
        if (t.phase == TouchPhase::Moved && !nearStart(t)) tracked_.reset();
        if (t.phase == TouchPhase::Ended) end(t);
        return;
    }
}

void TapGesture::begin(const Touch& touch) {
    tracked_ = Tracked{touch.id, {touch.globalX, touch.globalY}, touch.timestamp};
    dispatchEventWith(kPossible, false, tracked_->start);
}

void TapGesture::end(const Touch& touch) {
    const bool quick = touch.timestamp - tracked_->began <= maxDuration_;
    const Point at{touch.globalX, touch.globalY};
    const bool tap = quick && nearStart(touch) && endsOnTarget(at);
    // Cleared before dispatching, so the finished touch is no longer tracked when listeners run.
    tracked_.reset();
    if (tap) dispatchEventWith(kRecognized, false, at);
}

bool TapGesture::nearStart(const Touch& touch) const {
    // With the default limit of 12, a shift of 6 and 8 units measures 10 and passes; 9 and 9
    // measures about 12.7 and fails.
    return std::hypot(touch.globalX - tracked_->start.x, touch.globalY - tracked_->start.y) <= maxDistance_;
}

bool TapGesture::endsOnTarget(Point at) const {
    Stage* stage = target_->stage();
    DisplayObject* hit = stage == nullptr ? nullptr : stage->hitTest(at);
    return hit != nullptr && target_->isAncestorOf(*hit);
}

}  // namespace tavorin::platform::display
