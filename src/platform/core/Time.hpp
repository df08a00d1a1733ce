#pragma once

#include <chrono>
#include <cstdint>

namespace tavorin::platform::core {

// One unit for every clock in the engine. Microseconds keep a 60 fps frame exact enough
// and stay integral, so a replay on a manual clock gives the same figures every run.
using Duration = std::chrono::microseconds;
using TimePoint = Duration;  // time since the source's own epoch

constexpr Duration Milliseconds(std::int64_t ms) { return std::chrono::milliseconds(ms); }
constexpr Duration Seconds(double s) { return Duration(static_cast<std::int64_t>(s * 1'000'000.0)); }
constexpr double ToSeconds(Duration d) { return static_cast<double>(d.count()) / 1'000'000.0; }
constexpr double ToMilliseconds(Duration d) { return static_cast<double>(d.count()) / 1'000.0; }

}  // namespace tavorin::platform::core
