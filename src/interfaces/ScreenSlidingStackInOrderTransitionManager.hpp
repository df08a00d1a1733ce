#pragma once

#include <functional>
#include <string>

#include "platform/ui/ScreenSlidingStackTransitionManager.hpp"

namespace tavorin::interfaces {

// Slides by the order of the navigator's screens instead of a history: a screen further along
// always comes in from the right, one further back (or the same) from the left.
class ScreenSlidingStackInOrderTransitionManager : public platform::ui::ScreenSlidingStackTransitionManager {
public:
    explicit ScreenSlidingStackInOrderTransitionManager(platform::ui::ScreenNavigator& navigator,
                                                        std::string quickStackScreenID = {},
                                                        platform::animation::Juggler* juggler = nullptr)
        : ScreenSlidingStackTransitionManager(navigator, std::move(quickStackScreenID), juggler) {}

protected:
    void onTransition(platform::display::DisplayObject* oldScreen, platform::display::DisplayObject* newScreen,
                      std::function<void()> onComplete) override;
};

}  // namespace tavorin::interfaces
