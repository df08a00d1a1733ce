#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.hpp"

namespace tavorin::platform::device {

class KeyboardEvent : public core::Event {
public:
    static inline const std::string KEY_DOWN = "keyDown";
    static inline const std::string KEY_UP = "keyUp";

    KeyboardEvent(const std::string& type, std::uint32_t keyCode) : core::Event(type), keyCode_(keyCode) {}
    std::uint32_t keyCode() const { return keyCode_; }

private:
    std::uint32_t keyCode_;
};

}  // namespace tavorin::platform::device
