/*
 * Measures microseconds on the monotonic clock since construction, so changing the system's date
 * cannot disturb it.
 */
#include "platform/core/RealTimeSource.hpp"

namespace tavorin::platform::core {

RealTimeSource::RealTimeSource() : start_(std::chrono::steady_clock::now()) {}

TimePoint RealTimeSource::now() const {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_);
}

}  // namespace tavorin::platform::core
