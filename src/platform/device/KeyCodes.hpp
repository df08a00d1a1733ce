#pragma once

#include <cstdint>

namespace tavorin::platform::device {

// Key codes as the game compares them. The device back key keeps the value phone runtimes gave
// it; on the desktop, Escape and the mouse's back button arrive as this code.
struct KeyCodes {
    static constexpr std::uint32_t BACK = 16777238;
    static constexpr std::uint32_t MENU = 16777234;
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t SPACE = 32;
    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t TAB = 9;
    static constexpr std::uint32_t END = 35;
    static constexpr std::uint32_t HOME = 36;
    static constexpr std::uint32_t F11 = 122;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    static constexpr std::uint32_t DELETE = 46;
};

}  // namespace tavorin::platform::device
