/*
 * Carries one key press or release to listeners: the type tells which of the two it is, and the
 * key code and modifier flags are fixed at construction, so listeners cannot alter them for one
 * another.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.hpp"

namespace tavorin::platform::device {

class KeyboardEvent : public core::Event {
public:
    static inline const std::string KEY_DOWN = "keyDown";
    static inline const std::string KEY_UP = "keyUp";

    KeyboardEvent(const std::string& type, std::uint32_t keyCode, bool shiftKey = false, bool ctrlKey = false)
        : core::Event(type), keyCode_(keyCode), shiftKey_(shiftKey), ctrlKey_(ctrlKey) {}
    std::uint32_t keyCode() const { return keyCode_; }
    bool shiftKey() const { return shiftKey_; }
    bool ctrlKey() const { return ctrlKey_; }

private:
    std::uint32_t keyCode_;
    bool shiftKey_;
    bool ctrlKey_;
};

}  // namespace tavorin::platform::device
