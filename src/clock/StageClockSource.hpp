#pragma once

namespace tavorin::clock {

class GlobalClock;

// Who answers "the clock of the stage being played". The root does, from its current stage;
// tests answer it themselves. Between stages, in tests and during tear-down the answer is
// nullptr, and game time then runs unscaled and timers follow no clock.
class StageClockSource {
public:
    virtual ~StageClockSource() = default;
    virtual GlobalClock* StageClock() const = 0;

protected:
    StageClockSource() = default;
    StageClockSource(const StageClockSource&) = default;
    StageClockSource& operator=(const StageClockSource&) = default;
};

}  // namespace tavorin::clock
