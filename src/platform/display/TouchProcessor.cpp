/*
 * Keeps one entry per pointer id in touches_ and turns each report into events. processTouch picks
 * begin, update or hover by phase; each changes the list first and calls dispatch last, so
 * listeners see the new state. An id is either hovering or pressed, and an entry leaves the list
 * when its touch ends or its hover hits nothing.
 */
#include "platform/display/TouchProcessor.hpp"

#include <algorithm>

#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

namespace tavorin::platform::display {

namespace {

Touch makeTouch(int id, TouchPhase phase, Point at, Point before, core::TimePoint when, DisplayObject* target) {
    Touch touch;
    touch.id = id;
    touch.phase = phase;
    touch.globalX = at.x;
    touch.globalY = at.y;
    touch.previousGlobalX = before.x;
    touch.previousGlobalY = before.y;
    touch.timestamp = when;
    touch.setTarget(target);
    return touch;
}

}  // namespace

// The pointer leads into touches_, so adding or erasing an entry can invalidate it; callers take
// what they need before that.
Touch* TouchProcessor::find(int id) {
    const auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

int TouchProcessor::activeTouchCount() const {
    return static_cast<int>(
        std::count_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase != TouchPhase::Hover; }));
}

DisplayObject* TouchProcessor::hitTest(float x, float y) { return stage_.hitTest(stage_.globalToLocal({x, y})); }

void TouchProcessor::processTouch(int touchId, TouchPhase phase, float stageX, float stageY) {
    switch (phase) {
        case TouchPhase::Began: begin(touchId, stageX, stageY); break;
        case TouchPhase::Hover: hover(touchId, stageX, stageY); break;
        // Moved, Stationary and Ended all need a touch that has already begun.
        default: update(touchId, phase, stageX, stageY); break;
    }
}

void TouchProcessor::begin(int id, float x, float y) {
    if (const Touch* open = find(id); open != nullptr && open->phase != TouchPhase::Hover)
        update(id, TouchPhase::Ended, open->globalX, open->globalY);  // its "ended" was lost: close it first
    DisplayObject* former = nullptr;
    // The hover target must be read before the entry is erased. If the press lands on another
    // object, dispatch tells the former one as well.
    if (const Touch* hovering = find(id)) former = hovering->target();
    std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
    // The hit test comes after a lost touch was closed, so it sees the display tree as the
    // listeners of that ending left it.
    DisplayObject* hit = hitTest(x, y);
    if (hit == nullptr) return;  // outside the stage
    const Touch touch = makeTouch(id, TouchPhase::Began, {x, y}, {x, y}, clock_.now(), hit);
    touches_.push_back(touch);
    dispatch(touch, hit, former);
}

void TouchProcessor::update(int id, TouchPhase phase, float x, float y) {
    Touch* touch = find(id);
    if (touch == nullptr || touch->phase == TouchPhase::Hover) return;  // nothing began: nothing to move or end
    touch->previousGlobalX = touch->globalX;
    touch->previousGlobalY = touch->globalY;
    touch->globalX = x;
    touch->globalY = y;
    touch->phase = phase;
    touch->timestamp = clock_.now();
    // A copy is needed because the erase below, or a listener, may change touches_ and leave the
    // pointer dangling.
    const Touch changed = *touch;
    // The ended touch goes before the dispatch, so a listener asking for activeTouchCount() no
    // longer finds it counted, while the event still carries the copy.
    if (phase == TouchPhase::Ended) std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
    dispatch(changed, changed.target(), nullptr);
}

void TouchProcessor::hover(int id, float x, float y) {
    Touch* touch = find(id);
    if (touch != nullptr && touch->phase != TouchPhase::Hover) return;  // a pressed pointer moves, it doesn't hover
    DisplayObject* former = touch != nullptr ? touch->target() : nullptr;
    // The first hover has no earlier position, so it starts with its own and reports no movement.
    const Point before = touch != nullptr ? Point{touch->globalX, touch->globalY} : Point{x, y};
    DisplayObject* hit = hitTest(x, y);
    const Touch next = makeTouch(id, TouchPhase::Hover, {x, y}, before, clock_.now(), hit);
    std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
    // With nothing hit, no entry stays behind, and the next hover of this id counts as a first
    // one. The former target still gets its event.
    if (hit != nullptr) touches_.push_back(next);
    dispatch(next, hit, former);
}

void TouchProcessor::dispatch(const Touch& changed, DisplayObject* target, DisplayObject* former) {
    // The changed touch comes first, then the other pressed ones. With fingers 1 and 2 down and 2
    // moving, the event carries 2 as Moved and 1 as Stationary. The list is complete before any
    // listener runs, so both events below report the same touches.
    std::vector<Touch> reported{changed};
    for (const Touch& other : touches_) {
        if (other.id == changed.id || other.phase == TouchPhase::Hover) continue;
        reported.push_back(other);
        reported.back().phase = TouchPhase::Stationary;
    }
    // The first dispatch may destroy the former target; only its token can tell.
    const auto formerAlive = former != nullptr ? former->aliveToken() : std::weak_ptr<core::EventDispatcher*>{};
    if (target != nullptr) {
        TouchEvent event(reported);
        target->dispatchEvent(event);
    }
    // When the touch stays on the same object, this test keeps it from getting the event twice.
    if (former != nullptr && former != target && !formerAlive.expired()) {
        TouchEvent event(reported);
        former->dispatchEvent(event);
    }
}

}  // namespace tavorin::platform::display
