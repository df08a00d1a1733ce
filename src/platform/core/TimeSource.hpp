#pragma once

#include "platform/core/Time.hpp"

namespace tavorin::platform::core {

// The one place the engine reads the time from. The app uses the monotonic clock,
// tests and benchmarks a ManualTimeSource that they step themselves.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual TimePoint now() const = 0;
};

}  // namespace tavorin::platform::core
