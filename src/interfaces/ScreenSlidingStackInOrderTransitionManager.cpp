/*
 * Chooses the side a new screen slides in from by comparing two places in the navigator's id list,
 * then leaves the motion to the base class. The list is read afresh at each transition, so screens
 * added later count too.
 */
#include "interfaces/ScreenSlidingStackInOrderTransitionManager.hpp"

#include <algorithm>
#include <vector>

#include "platform/ui/ScreenNavigator.hpp"

namespace tavorin::interfaces {

namespace {

// The place of an id in the order; -1 for one never registered.
int positionOf(const std::vector<std::string>& ids, const std::string& id) {
    const auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

}  // namespace

void ScreenSlidingStackInOrderTransitionManager::onTransition(platform::display::DisplayObject* oldScreen,
                                                              platform::display::DisplayObject* newScreen,
                                                              std::function<void()> onComplete) {
    dropRunningSlide();
    // skipNextTransition() is asked only when both screens are present.
    if (oldScreen == nullptr || newScreen == nullptr || skipNextTransition()) {
        showWithoutSlide(oldScreen, newScreen, std::move(onComplete));
        return;
    }
    const auto ids = navigator().getScreenIDs();
    // With ids {a, b, c}, going from a to c compares 2 > 0 and pushes; c to a gives 0 > 2 and does
    // not. An unregistered old screen counts as -1, so any registered one pushes over it.
    const bool push = positionOf(ids, newScreenID()) > positionOf(ids, oldScreenID());
    slide(*oldScreen, *newScreen, push, std::move(onComplete));
}

}  // namespace tavorin::interfaces
