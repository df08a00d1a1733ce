#pragma once

#include "platform/core/TimeSource.hpp"

namespace tavorin::platform::core {

// A clock that moves only when told to. The loop sets it to each timer's due time while it
// fires, so code reading the time inside a callback sees the moment it was due.
class ManualTimeSource final : public TimeSource {
public:
    explicit ManualTimeSource(TimePoint start = TimePoint{0}) : now_(start) {}
    TimePoint now() const override { return now_; }
    void set(TimePoint t) {
        if (t > now_) now_ = t;
    }
    void advance(Duration d) { set(now_ + d); }

private:
    TimePoint now_;
};

}  // namespace tavorin::platform::core
