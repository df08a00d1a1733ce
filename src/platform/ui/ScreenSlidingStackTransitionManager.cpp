/*
 * Installs itself as a navigator's transition and slides screens sideways, choosing the direction
 * from a stack of screen ids. Going to the id on top of the stack counts as going back and pops
 * it; another move pushes the id being left. Just the new screen is tweened, and the old one is
 * placed beside it at every update. When the slide ends, the navigator's completion callback runs
 * and lets the old screen go.
 */
#include "platform/ui/ScreenSlidingStackTransitionManager.hpp"

#include <algorithm>

#include "platform/animation/Juggler.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/ui/ScreenNavigator.hpp"
#include "platform/ui/StageServices.hpp"

namespace tavorin::platform::ui {

ScreenSlidingStackTransitionManager::ScreenSlidingStackTransitionManager(ScreenNavigator& navigator,
                                                                         std::string quickStackScreenID,
                                                                         animation::Juggler* juggler)
    : navigator_(navigator), navigatorAlive_(navigator.aliveToken()), juggler_(juggler) {
    // Seeding the stack makes a first move to this id slide as a step back, although it was not
    // shown before.
    if (!quickStackScreenID.empty()) stack_.push_back(std::move(quickStackScreenID));
    newID_ = navigator.activeScreenID();
    navigator.setTransition([this, alive = std::weak_ptr<bool>(alive_)](display::DisplayObject* oldScreen,
                                                                      display::DisplayObject* newScreen,
                                                                      std::function<void()> onComplete) {
        // The navigator may still hold this callback after the manager is disposed. The weak token
        // is tested before a member is touched, and the change completes without a slide.
        if (alive.expired()) return onComplete();
        // The navigator updates its active id before it calls the transition, so the id being left
        // has to come from what was remembered last time.
        oldID_ = newID_;
        newID_ = navigator_.activeScreenID();
        onTransition(oldScreen, newScreen, std::move(onComplete));
    });
}

ScreenSlidingStackTransitionManager::~ScreenSlidingStackTransitionManager() { Dispose(); }

void ScreenSlidingStackTransitionManager::Dispose() {
    dropRunningSlide();
    savedCompleteHandler_ = nullptr;
    // alive_ is reset below, so a second run, as when the destructor follows an explicit call,
    // does not clear a transition set by someone else in between.
    if (alive_ && !navigatorAlive_.expired()) navigator_.setTransition(nullptr);
    alive_.reset();
}

void ScreenSlidingStackTransitionManager::onTransition(display::DisplayObject* oldScreen, display::DisplayObject* newScreen,
                                                       std::function<void()> onComplete) {
    dropRunningSlide();
    // Such changes leave the stack as it is.
    if (oldScreen == nullptr || newScreen == nullptr || skipNextTransition_) {
        showWithoutSlide(oldScreen, newScreen, std::move(onComplete));
        return;
    }
    // Back to the screen below: a pop. Anything else goes on the stack.
    const bool pop = !stack_.empty() && stack_.back() == newID_;
    if (pop)
        stack_.pop_back();
    else
        stack_.push_back(oldID_);
    slide(*oldScreen, *newScreen, !pop, std::move(onComplete));
}

void ScreenSlidingStackTransitionManager::dropRunningSlide() {
    activeTransition_.kill();
    savedOtherTarget_ = nullptr;
    newTarget_ = nullptr;
}

void ScreenSlidingStackTransitionManager::showWithoutSlide(display::DisplayObject* oldScreen,
                                                           display::DisplayObject* newScreen,
                                                           std::function<void()> onComplete) {
    // The flag is spent by whichever change comes here first, even one that had no slide to skip
    // because a screen was null.
    skipNextTransition_ = false;
    savedCompleteHandler_ = nullptr;
    // Both go back to 0, since an interrupted slide can have left them off their place.
    if (newScreen != nullptr) newScreen->setX(0);
    if (oldScreen != nullptr) oldScreen->setX(0);
    if (onComplete) onComplete();
}

void ScreenSlidingStackTransitionManager::slide(display::DisplayObject& oldScreen, display::DisplayObject& newScreen,
                                                bool push, std::function<void()> onComplete) {
    savedCompleteHandler_ = std::move(onComplete);
    const float width = navigator_.actualWidth();
    oldScreen.setX(0);
    // At a width of 320 a push starts the new screen at 320, to the right, and a pop at -320, to
    // the left.
    newScreen.setX(push ? width : -width);
    savedOtherTarget_ = &oldScreen;
    newTarget_ = &newScreen;
    animation::Juggler* juggler = juggler_;
    if (juggler == nullptr)
        if (StageServices* services = StageServices::forObject(navigator_)) juggler = &services->juggler();
    if (juggler == nullptr) {
        // Off the stage there is no clock to slide on: arrive at once.
        newScreen.setX(0);
        // Puts the old screen at its end position as well: with the new one at 0, that is one
        // width to the left for a push and to the right for a pop.
        push ? onProgressPush() : onProgressPop();
        onCompleteTween();
        return;
    }
    display::DisplayObject* target = &newScreen;
    // The callbacks hold raw pointers to the new screen and to this manager, so the tween is bound
    // to the life tokens of both.
    activeTransition_ = juggler->add(
        animation::Tween(target, duration_)
            .to(animation::Property::of("x", [target] { return target->x(); },
                                        [target](double v) { target->setX(static_cast<float>(v)); }),
                0)
            .ease(ease_)
            .delay(delay_)
            .onUpdate([this, push] { push ? onProgressPush() : onProgressPop(); })
            .onComplete([this] { onCompleteTween(); })
            .bind(newScreen.aliveToken())
            .bind(std::weak_ptr<bool>(alive_)));
}

// Keeps the old screen's right edge on the new one's left: at a width of 320, with the new screen
// at 80, the old one is at -240. The width is read at each update, so a resize during the slide is
// followed.
void ScreenSlidingStackTransitionManager::onProgressPush() {
    if (savedOtherTarget_ != nullptr && newTarget_ != nullptr)
        savedOtherTarget_->setX(newTarget_->x() - navigator_.actualWidth());
}

// The mirror image: with the new screen at -80, the old one is at 240.
void ScreenSlidingStackTransitionManager::onProgressPop() {
    if (savedOtherTarget_ != nullptr && newTarget_ != nullptr)
        savedOtherTarget_->setX(newTarget_->x() + navigator_.actualWidth());
}

void ScreenSlidingStackTransitionManager::onCompleteTween() {
    activeTransition_ = {};
    savedOtherTarget_ = nullptr;
    newTarget_ = nullptr;
    // The handler is moved out and the slide's state cleared before the call, because completing
    // can lead a listener to show another screen, and that new slide fills the same members.
    auto complete = std::move(savedCompleteHandler_);
    savedCompleteHandler_ = nullptr;
    if (complete) complete();
}

}  // namespace tavorin::platform::ui
