#pragma once

#include <any>
#include <string>

#include "platform/core/Event.hpp"

namespace tavorin::clock {

// The stage clock's announcements. A resume carries its bool resetRegulator flag in params.
class GlobalClockEvent : public platform::core::Event {
public:
    static inline const std::string CLOCK_START = "clock_start";
    static inline const std::string CLOCK_PAUSE = "clock_pause";
    static inline const std::string CLOCK_RESUME = "clock_resume";

    explicit GlobalClockEvent(const std::string& type, std::any params = {}, bool bubbles = false);

    // [GlobalClockEvent type="clock_pause" bubbles=false cancelable=false eventPhase=2], for logs.
    std::string ToString() const;

    std::any params;
};

}  // namespace tavorin::clock
