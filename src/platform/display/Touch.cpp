/*
 * Ties a touch to its target through a liveness token and converts its stage positions into the
 * coordinates of any display object.
 */
#include "platform/display/Touch.hpp"

#include "platform/display/DisplayObject.hpp"

namespace tavorin::platform::display {

// Pointer and token must change together, because target() trusts the pointer only while the token
// lives.
void Touch::setTarget(DisplayObject* target) {
    target_ = target;
    targetAlive_ = target != nullptr ? target->aliveToken() : std::weak_ptr<core::EventDispatcher*>{};
}

bool Touch::isTouching(const DisplayObject& object) const {
    const DisplayObject* t = target();
    return t != nullptr && object.isAncestorOf(*t);
}

Point Touch::getLocation(const DisplayObject& space) const { return space.globalToLocal({globalX, globalY}); }

Point Touch::getPreviousLocation(const DisplayObject& space) const {
    return space.globalToLocal({previousGlobalX, previousGlobalY});
}

Point Touch::getMovement(const DisplayObject& space) const {
    // Both points go through the space's current transform, so its offset cancels out while scale
    // and rotation still count.
    const Point now = getLocation(space), before = getPreviousLocation(space);
    return {now.x - before.x, now.y - before.y};
}

}  // namespace tavorin::platform::display
