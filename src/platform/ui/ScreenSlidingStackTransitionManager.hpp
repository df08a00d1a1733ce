#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Ease.hpp"
#include "platform/animation/TweenHandle.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Time.hpp"

namespace tavorin::platform::animation {
class Juggler;
}
namespace tavorin::platform::display {
class DisplayObject;
}

namespace tavorin::platform::ui {

class ScreenNavigator;

// Slides screens like a stack of cards: a screen shown for the first time is pushed and comes
// in from the right while the old one leaves to the left; going back to the screen below pops
// and slides the other way. The slide runs on the display tree's animation clock (or the
// juggler given). A change while a slide runs cuts that slide off where it stands.
class ScreenSlidingStackTransitionManager {
public:
    // quickStackScreenID: a screen taken to lie below the first one shown (so going to it pops).
    explicit ScreenSlidingStackTransitionManager(ScreenNavigator& navigator, std::string quickStackScreenID = {},
                                                 animation::Juggler* juggler = nullptr);
    virtual ~ScreenSlidingStackTransitionManager();
    ScreenSlidingStackTransitionManager(const ScreenSlidingStackTransitionManager&) = delete;
    ScreenSlidingStackTransitionManager& operator=(const ScreenSlidingStackTransitionManager&) = delete;

    core::Duration duration() const { return duration_; }
    void setDuration(core::Duration duration) { duration_ = duration; }
    const animation::Ease& ease() const { return ease_; }
    void setEase(animation::Ease ease) { ease_ = ease; }
    core::Duration delay() const { return delay_; }
    void setDelay(core::Duration delay) { delay_ = delay; }
    // The next change shows its screen at once; cleared by that change.
    bool skipNextTransition() const { return skipNextTransition_; }
    void setSkipNextTransition(bool skip) { skipNextTransition_ = skip; }
    void clearStack() { stack_.clear(); }

    // Detaches from the navigator; a running slide stops where it stands.
    void Dispose();

protected:
    // Called by the navigator at each change of screen.
    virtual void onTransition(display::DisplayObject* oldScreen, display::DisplayObject* newScreen,
                              std::function<void()> onComplete);

    // The steps a transition is made of.
    void dropRunningSlide();
    // No slide: both screens at rest at x 0, the completion at once.
    void showWithoutSlide(display::DisplayObject* oldScreen, display::DisplayObject* newScreen,
                          std::function<void()> onComplete);
    // The new screen enters from the right (push) or the left, the old one leaves opposite.
    void slide(display::DisplayObject& oldScreen, display::DisplayObject& newScreen, bool push,
               std::function<void()> onComplete);
    void onProgressPush();
    void onProgressPop();
    void onCompleteTween();

    ScreenNavigator& navigator() { return navigator_; }
    // The ids the navigator showed before and shows now, as of the change being handled.
    const std::string& oldScreenID() const { return oldID_; }
    const std::string& newScreenID() const { return newID_; }

private:
    ScreenNavigator& navigator_;
    std::weak_ptr<core::EventDispatcher*> navigatorAlive_;
    animation::Juggler* juggler_;
    core::Duration duration_ = core::Milliseconds(250);
    animation::Ease ease_ = animation::Ease(animation::Ease::Curve::CubicOut);
    core::Duration delay_ = core::Duration::zero();
    bool skipNextTransition_ = false;
    std::vector<std::string> stack_;
    std::string oldID_;
    std::string newID_;
    animation::TweenHandle activeTransition_;
    display::DisplayObject* newTarget_ = nullptr;
    display::DisplayObject* savedOtherTarget_ = nullptr;
    std::function<void()> savedCompleteHandler_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tavorin::platform::ui
