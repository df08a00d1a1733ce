/*
 * Turns one repeating platform timer into "timer" events and answers the time questions of those
 * who listen. The timer's callback captures this, so it must be cancelled before the object goes.
 * The destructor sees to that through Dispose.
 */
#include "clock/Regulator.hpp"

#include <chrono>
#include <utility>

#include "clock/GlobalClock.hpp"
#include "clock/TimerEvent.hpp"

namespace tavorin::clock {

Regulator::Regulator(platform::core::Timers& timers, const platform::core::TimeSource& clock,
                     const StageClockSource& stages, DateSource date)
    : timers_(timers), clock_(clock), stages_(stages), date_(std::move(date)) {
    timer_ = timers_.every(PERIOD, [this] {
        TimerEvent event;
        dispatchEvent(event);
    });
}

Regulator::~Regulator() { Dispose(); }

void Regulator::Dispose() {
    timers_.cancel(timer_);
    timer_ = 0;
}

int Regulator::RealTimeMs() const {
    // duration_cast cuts, so 1.9 ms reads 1; the lost part shows in a later reading, so
    // differences don't drift.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(clock_.now()).count());
}

double Regulator::FastForwardRatio() const {
    const GlobalClock* stageClock = stages_.StageClock();
    return stageClock != nullptr ? stageClock->FastFowardRatio() : 1.0;
}

double Regulator::SystemDate() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace tavorin::clock
