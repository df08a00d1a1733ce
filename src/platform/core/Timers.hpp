#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/ManualTimeSource.hpp"

namespace tavorin::platform::core {

using TimerId = std::uint64_t;

// Real-time timers and delayed calls. Due timers fire in order of due time (ties in the order
// they were set), with the clock set to each one's due time, so that a timer re-armed or
// cancelled from a callback behaves the same on a manual clock as on the real one.
class Timers {
public:
    explicit Timers(ManualTimeSource& clock) : clock_(clock) {}

    TimerId delayedCall(Duration delay, std::function<void()> callback);
    // repeatCount 0 repeats until cancelled.
    TimerId every(Duration interval, std::function<void()> callback, int repeatCount = 0);
    void cancel(TimerId id);
    bool isPending(TimerId id) const;
    std::size_t pendingCount() const { return byId_.size(); }

    // Fires everything due at or before `until`, moving the clock along as it goes.
    void fireUntil(TimePoint until);

private:
    struct Timer {
        TimerId id;
        TimePoint due;
        Duration interval;
        int remaining;  // 0 = forever
        std::shared_ptr<std::function<void()>> callback;
    };
    using Key = std::pair<TimePoint, TimerId>;

    TimerId schedule(Timer timer);

    ManualTimeSource& clock_;
    std::map<Key, Timer> queue_;
    std::map<TimerId, Key> byId_;
    TimerId nextId_ = 1;
};

}  // namespace tavorin::platform::core
