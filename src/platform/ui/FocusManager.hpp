#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"

namespace tavorin::platform::display {
class DisplayObject;
class Stage;
class TouchEvent;
}  // namespace tavorin::platform::display

namespace tavorin::platform::ui {

class Focusable;

// Which control of a stage has the keyboard. Keys and typed text go to it; Tab moves the focus
// to the next focusable control in the order of the display tree (Shift+Tab back), staying
// inside the top-most modal pop-up when there is one; a touch anywhere else takes the focus
// away. A focused control that leaves the stage, or that a modal pop-up covers, loses it.
class FocusManager {
public:
    explicit FocusManager(display::Stage& stage);
    ~FocusManager();
    FocusManager(const FocusManager&) = delete;
    FocusManager& operator=(const FocusManager&) = delete;

    Focusable* focus();
    // nullptr takes the focus away.
    void setFocus(Focusable* focusable);

    bool keyDown(std::uint32_t keyCode, bool shift, bool ctrl);
    void text(const std::string& utf8);

private:
    void onTouch(const display::TouchEvent& event);
    void moveFocus(bool backwards);
    std::vector<Focusable*> candidates();

    display::Stage& stage_;
    std::weak_ptr<core::EventDispatcher*> stageAlive_;
    core::ListenerId touchListener_ = 0;
    Focusable* focus_ = nullptr;
    std::weak_ptr<core::EventDispatcher*> focusAlive_;
};

}  // namespace tavorin::platform::ui
