/*
 * Keeps at most one control of the stage as the target of keys and text. No event reports that the
 * control went away; instead focus() checks the stored pointer on each use and drops it when the
 * control is destroyed, hidden, off the stage or covered. The other methods therefore go through
 * focus() rather than trust focus_. The Tab order is collected anew from the display tree for each
 * move.
 */
#include "platform/ui/FocusManager.hpp"

#include <algorithm>

#include "platform/device/KeyCodes.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/ui/Focusable.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/StageServices.hpp"

namespace tavorin::platform::ui {

namespace {

bool shownOn(const display::DisplayObject& object, const display::Stage& stage) {
    // One invisible ancestor is enough to hide the object.
    for (const display::DisplayObject* o = &object; o != nullptr; o = o->parent())
        if (!o->visible()) return false;
    return object.stage() == &stage;
}

// A parent comes before its children and children keep their order, which makes this the Tab
// order. An invisible container drops its whole subtree.
void collect(display::DisplayObject& object, std::vector<Focusable*>& out) {
    if (!object.visible()) return;
    if (auto* focusable = dynamic_cast<Focusable*>(&object); focusable != nullptr && focusable->canTakeFocus())
        out.push_back(focusable);
    if (auto* container = dynamic_cast<display::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children()) collect(*child, out);
}

}  // namespace

FocusManager::FocusManager(display::Stage& stage) : stage_(stage), stageAlive_(stage.aliveToken()) {
    touchListener_ = stage.addEventListener(display::TouchEvent::kType, [this](core::Event& e) {
        if (auto* touch = dynamic_cast<display::TouchEvent*>(&e)) onTouch(*touch);
    });
}

FocusManager::~FocusManager() {
    // The stage may be destroyed first; stage_ must not be used then.
    if (!stageAlive_.expired()) stage_.removeEventListener(touchListener_);
}

Focusable* FocusManager::focus() {
    if (focus_ == nullptr) return nullptr;
    // A modal pop-up opened over the focused control takes the keyboard away from it too.
    const display::DisplayObject* modal = StageServices::of(stage_).popUps().topModalPopUp();
    // The token is tested before focus_ is followed, here and below, because the pointer dangles
    // once the control is destroyed.
    const bool covered = !focusAlive_.expired() && modal != nullptr && !modal->isAncestorOf(focus_->focusDisplay());
    if (focusAlive_.expired() || covered || !shownOn(focus_->focusDisplay(), stage_)) {
        Focusable* gone = focusAlive_.expired() ? nullptr : focus_;
        // Cleared before focusOut(), so a call back into focus() finds nothing and cannot send
        // focusOut() twice. A destroyed control gets no call.
        focus_ = nullptr;
        if (gone != nullptr) gone->focusOut();
    }
    return focus_;
}

void FocusManager::setFocus(Focusable* focusable) {
    Focusable* current = focus();
    if (focusable == current) return;
    focus_ = nullptr;
    if (current != nullptr) current->focusOut();
    if (focusable == nullptr) return;
    // Stored before focusIn(), so the control already counts as focused while it handles the call.
    focus_ = focusable;
    focusAlive_ = focusable->focusDisplay().aliveToken();
    focusable->focusIn();
}

std::vector<Focusable*> FocusManager::candidates() {
    std::vector<Focusable*> out;
    display::DisplayObject* scope = StageServices::of(stage_).popUps().topModalPopUp();
    collect(scope != nullptr ? *scope : static_cast<display::DisplayObject&>(stage_), out);
    return out;
}

void FocusManager::moveFocus(bool backwards) {
    const auto all = candidates();
    if (all.empty()) return;
    const auto at = std::find(all.begin(), all.end(), focus());
    const auto n = static_cast<std::ptrdiff_t>(all.size());
    // Adding n - 1 steps back without a negative remainder: of three controls, back from 0 gives
    // (0 + 2) % 3 = 2, and forward from 2 gives 0. Without a focus, Tab starts at the first and
    // Shift+Tab at the last.
    std::ptrdiff_t index = at == all.end() ? (backwards ? n - 1 : 0) : (at - all.begin() + (backwards ? n - 1 : 1)) % n;
    setFocus(all[static_cast<std::size_t>(index)]);
}

bool FocusManager::keyDown(std::uint32_t keyCode, bool shift, bool ctrl) {
    Focusable* current = focus();
    // Tab counts as used only when there is something to focus; otherwise the caller gets false.
    if (keyCode == device::KeyCodes::TAB && (current != nullptr || !candidates().empty())) {
        moveFocus(shift);
        return true;
    }
    return current != nullptr && current->keyDown(keyCode, shift, ctrl);
}

void FocusManager::text(const std::string& utf8) {
    if (Focusable* current = focus()) current->textInput(utf8);
}

void FocusManager::onTouch(const display::TouchEvent& event) {
    Focusable* current = focus();
    if (current == nullptr) return;
    for (const display::Touch& touch : event.touches()) {
        if (touch.phase != display::TouchPhase::Began) continue;
        const display::DisplayObject* target = touch.target();
        if (target == nullptr || !current->focusDisplay().isAncestorOf(*target)) setFocus(nullptr);
        // The first touch that began decides for the whole event; moves and releases leave the
        // focus alone.
        return;
    }
}

}  // namespace tavorin::platform::ui
