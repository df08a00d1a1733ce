#pragma once

#include <cstdint>
#include <string>

namespace tavorin::platform::display {
class DisplayObject;
}

namespace tavorin::platform::ui {

// A control that takes the keyboard while it has the focus (a text input).
class Focusable {
public:
    virtual ~Focusable() = default;

    virtual display::DisplayObject& focusDisplay() = 0;
    // Enabled and willing (an input that is not editable is skipped by Tab).
    virtual bool canTakeFocus() const = 0;
    virtual void focusIn() = 0;
    virtual void focusOut() = 0;
    // True when the key was used: screens don't see it then.
    virtual bool keyDown(std::uint32_t keyCode, bool shift, bool ctrl) = 0;
    virtual void textInput(const std::string& utf8) = 0;
};

}  // namespace tavorin::platform::ui
