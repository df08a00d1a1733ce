/*
 * Moves between registered screens by way of change(), which swaps the active screen, announces it
 * and hands old and new to the transition. The old screen is held in leaving_ until the transition
 * calls back, then release() takes it off. A token that grows with each change tells a current
 * callback from a late one. Whether a leaving screen is disposed is decided by looking its id up
 * in items_, so the ids travel with the screens.
 */
#include "platform/ui/ScreenNavigator.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/Screen.hpp"

namespace tavorin::platform::ui {

ScreenNavigator::ScreenNavigator() {
    setHitsOwnArea(false);
    // Without a size of its own the navigator fills the stage, and follows it.
    addEventListener("addedToStage", [this](core::Event&) {
        // Registered with the navigator as owner, so that leaving the stage, or destruction, can
        // drop it without an id.
        if (display::Stage* st = stage()) st->addEventListener("resize", [this](core::Event&) { invalidate(INVALID_SIZE); }, this);
        invalidate(INVALID_SIZE);
    }, this);
    addEventListener("removedFromStage", [this](core::Event&) {
        if (display::Stage* st = stage()) st->removeEventListeners(this);
    }, this);
}

ScreenNavigator::~ScreenNavigator() {
    if (display::Stage* st = stage()) st->removeEventListeners(this);
}

void ScreenNavigator::addScreen(const std::string& id, std::shared_ptr<display::DisplayObject> screen) {
    items_[id] = Item{std::move(screen), nullptr};
}

void ScreenNavigator::addScreen(const std::string& id, ScreenFactory factory) { items_[id] = Item{nullptr, std::move(factory)}; }

std::vector<std::string> ScreenNavigator::getScreenIDs(std::vector<std::string> result) const {
    for (const auto& [id, item] : items_) result.push_back(id);
    return result;
}

void ScreenNavigator::removeScreen(const std::string& id) {
    if (id == activeID_) {
        auto transition = std::move(transition_);  // leaving for good: no animation
        clearScreen();
        transition_ = std::move(transition);
    }
    // Erased after the clearing, because release() looks the id up: without its item, a screen
    // given as an object would be taken for a factory's and disposed.
    items_.erase(id);
}

void ScreenNavigator::removeAllScreens() {
    auto transition = std::move(transition_);
    clearScreen();
    transition_ = std::move(transition);
    items_.clear();
}

display::DisplayObject* ScreenNavigator::showScreen(const std::string& id) {
    const auto it = items_.find(id);
    if (it == items_.end()) {
        core::Log::trace("ScreenNavigator", "no screen registered as '" + id + "'");
        return nullptr;
    }
    // A screen that is already up and settled is returned as it is, with no events and no call of
    // its factory.
    if (id == activeID_ && active_ && !transitionActive_) return active_.get();
    auto next = it->second.screen ? it->second.screen : (it->second.factory ? it->second.factory() : nullptr);
    if (!next) {
        core::Log::trace("ScreenNavigator", "the factory of '" + id + "' made no screen");
        return nullptr;
    }
    change(id, std::move(next));
    return active_.get();
}

void ScreenNavigator::clearScreen() {
    // With no active screen there can still be one on its way out; clearing again then cuts that
    // transition short.
    if (!active_ && !transitionActive_) return;
    change({}, nullptr);
}

void ScreenNavigator::sizeScreen(display::DisplayObject& screen) {
    // Validated first, so that the screen gets the navigator's current size and not one from
    // before a pending change.
    validate();
    if (auto* control = dynamic_cast<Control*>(&screen)) control->setSize(actualWidth(), actualHeight());
}

void ScreenNavigator::change(const std::string& id, std::shared_ptr<display::DisplayObject> next) {
    // A transition still running is cut off: the screen it was taking out goes now.
    if (transitionActive_) {
        // Makes the cut-off transition's callback stale. If that one holds token 1, this step
        // gives 2 and the new change takes 3, so a late call with 1 does nothing.
        ++transitionToken_;
        transitionActive_ = false;
        release(leaving_, leavingID_);
    }
    leavingID_ = activeID_;
    leaving_ = std::move(active_);
    activeID_ = id;
    active_ = std::move(next);
    if (active_) {
        if (auto* screen = dynamic_cast<Screen*>(active_.get())) {
            screen->screenID_ = id;
            screen->owner_ = this;
        }
        sizeScreen(*active_);
        addChild(active_);
    }
    // Sent once the id, the screen and its size are in place, so listeners can already query the
    // new state.
    dispatchEventWith(CHANGE);
    transitionActive_ = true;
    dispatchEventWith(TRANSITION_START);
    const unsigned token = ++transitionToken_;
    // The transition may keep this callback beyond the navigator's life. The alive check has to
    // come first, since comparing the token already reads the navigator.
    auto done = [this, token, alive = std::weak_ptr(aliveToken())] {
        if (!alive.expired() && token == transitionToken_) completeTransition();
    };
    if (transition_)
        transition_(leaving_.get(), active_.get(), done);
    else
        done();
}

void ScreenNavigator::completeTransition() {
    // Cleared before the event goes out, so a listener that shows another screen starts an
    // ordinary change and not a cut-off.
    transitionActive_ = false;
    release(leaving_, leavingID_);
    dispatchEventWith(TRANSITION_COMPLETE);
}

void ScreenNavigator::release(std::shared_ptr<display::DisplayObject>& screen, const std::string& id) {
    if (!screen) return;
    const auto item = items_.find(id);
    // A screen made by a factory is ours to dispose; one given as an object is only taken off.
    const bool made = item == items_.end() || item->second.screen != screen;
    // A screen that has since been moved to another parent is left there, neither removed nor
    // disposed.
    if (screen->parent() == this) removeChild(screen.get(), made);
    if (auto* s = dynamic_cast<Screen*>(screen.get())) s->owner_ = nullptr;
    screen.reset();
}

void ScreenNavigator::draw() {
    const display::Stage* st = stage();
    saveMeasurements(st != nullptr ? st->stageWidth() : 0, st != nullptr ? st->stageHeight() : 0);
    // Both screens are sized, so a resize in the middle of a transition reaches the leaving one
    // too.
    for (auto* screen : {active_.get(), leaving_.get()})
        if (auto* control = dynamic_cast<Control*>(screen)) control->setSize(actualWidth(), actualHeight());
}

void ScreenNavigator::Dispose() {
    // Turns a callback still held by a transition into a no-op.
    ++transitionToken_;
    transition_ = nullptr;
    transitionActive_ = false;
    // Both are released before items_ is cleared, while it can still tell given screens from made
    // ones.
    release(leaving_, leavingID_);
    release(active_, activeID_);
    items_.clear();
    Control::Dispose();
}

}  // namespace tavorin::platform::ui
