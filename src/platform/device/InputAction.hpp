#pragma once

#include <cstdint>
#include <string>

namespace tavorin::platform::device {

// One thing the player or the window did, in the runtime's terms rather than SDL's.
struct InputAction {
    enum class Kind { KeyDown, KeyUp, PointerBegan, PointerMoved, PointerHover, PointerEnded, Wheel, Text,
                      Lifecycle, Resize, ToggleFullScreen };

    explicit InputAction(Kind k) : kind(k) {}

    Kind kind;
    std::uint32_t keyCode = 0;   // KeyDown/KeyUp
    bool shift = false;          // KeyDown/KeyUp: modifiers held
    bool ctrl = false;
    int pointerId = 0;           // Pointer*: 0 is the mouse, fingers count from 1
    float x = 0, y = 0;          // Pointer*: window pixels; Wheel: scroll amount; Resize: new size
    std::string text;            // Text: UTF-8; Lifecycle: the notification's name
};

}  // namespace tavorin::platform::device
