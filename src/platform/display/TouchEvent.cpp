/*
 * Filters the event's touches by target and phase; getTouch is simply the first match of
 * getTouches. The pointers returned lead into the event's own list, so they must not outlive the
 * event.
 */
#include "platform/display/TouchEvent.hpp"

namespace tavorin::platform::display {

const Touch* TouchEvent::getTouch(const DisplayObject& target, std::optional<TouchPhase> phase) const {
    const auto all = getTouches(target, phase);
    return all.empty() ? nullptr : all.front();
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject& target, std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> found;
    for (const Touch& touch : touches_)
        if ((!phase || touch.phase == *phase) && touch.isTouching(target)) found.push_back(&touch);
    return found;
}

}  // namespace tavorin::platform::display
