#pragma once

#include <string>

#include "platform/core/Event.hpp"

namespace tavorin::clock {

// The plain "timer" notice: the regulator's every 50 ms of real time, the stage clock's every
// game tick (the HUD's day counter listens to the latter).
class TimerEvent : public platform::core::Event {
public:
    static inline const std::string TIMER = "timer";

    TimerEvent() : Event(TIMER) {}
};

}  // namespace tavorin::clock
