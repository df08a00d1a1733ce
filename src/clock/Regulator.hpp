#pragma once

#include <functional>

#include "clock/StageClockSource.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/TimeSource.hpp"
#include "platform/core/Timers.hpp"

namespace tavorin::clock {

// The one repeating 50 ms real-time timer under all game time. Every Timekeeper listens to its
// "timer" (in the order they were made) and turns the real time since the previous event into
// game time. The app makes one on its loop's timers and engine clock and keeps it for its whole
// life; a test makes one on a manual clock and steps it exactly. It also answers what a
// Timekeeper needs to know of the world: the real time, the date and the current stage's clock.
class Regulator : public platform::core::EventDispatcher {
public:
    static constexpr platform::core::Duration PERIOD = platform::core::Milliseconds(50);
    // Milliseconds since 1 January 1970 UTC.
    using DateSource = std::function<double()>;

    Regulator(platform::core::Timers& timers, const platform::core::TimeSource& clock, const StageClockSource& stages,
              DateSource date = SystemDate);
    ~Regulator() override;
    Regulator(const Regulator&) = delete;
    Regulator& operator=(const Regulator&) = delete;
    // Stops the platform timer: no Timekeeper on this regulator ticks again.
    void Dispose();

    // The real-time clock: whole milliseconds of the engine clock.
    int RealTimeMs() const;
    double DateMs() const { return date_(); }
    // The current stage's clock, or nullptr when no stage is current.
    GlobalClock* StageClock() const { return stages_.StageClock(); }
    // The current stage clock's fast-forward ratio; 1 when no stage is current.
    double FastForwardRatio() const;

    static double SystemDate();

private:
    platform::core::Timers& timers_;
    const platform::core::TimeSource& clock_;
    const StageClockSource& stages_;
    DateSource date_;
    platform::core::TimerId timer_ = 0;
};

}  // namespace tavorin::clock
