#pragma once

#include <string>

#include "platform/core/Event.hpp"

namespace tavorin::clock {

// A Timekeeper's tick, completion, start or stop. time is the time value after the tick for
// "change" and "completed", and -1 for "start" and "stop".
class TimekeeperEvent : public platform::core::Event {
public:
    static inline const std::string CHANGE = "change";
    static inline const std::string COMPLETED = "completed";
    static inline const std::string START = "start";
    static inline const std::string STOP = "stop";

    TimekeeperEvent(const std::string& type, double time) : Event(type, true), time(time) {}

    double time;
};

}  // namespace tavorin::clock
