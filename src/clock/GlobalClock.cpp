/*
 * Drives the run's time from one Timekeeper: its change events become "timer" events and a tick
 * count. StartClock attaches the listener, PauseClock and ResumeClock switch the ticking, and
 * Dispose ends it for good, after which starting and resuming do nothing.
 */
#include "clock/GlobalClock.hpp"

#include "clock/GlobalClockEvent.hpp"
#include "clock/Regulator.hpp"
#include "clock/TimekeeperEvent.hpp"
#include "clock/TimerEvent.hpp"

namespace tavorin::clock {

GlobalClock::GlobalClock(Regulator& regulator) : globalTimer_(std::make_unique<Timekeeper>(regulator)) {
    // Keeps the timer still until StartClock.
    globalTimer_->stopTicking();
}

GlobalClock::~GlobalClock() { Dispose(); }

double GlobalClock::Delay() const { return globalTimer_ ? globalTimer_->getTickDuration() : BaseDelay(); }

void GlobalClock::StartClock() {
    if (!globalTimer_) return;
    // Started once per run; a second start must not count every tick twice.
    if (!listening_) {
        globalTimer_->addEventListener(TimekeeperEvent::CHANGE, [this](platform::core::Event&) { OnTick(); }, this);
        listening_ = true;
    }
    globalTimer_->setRealTimeValue();
    globalTimer_->setRealTimeTick();
    globalTimer_->setTickFrequency(BaseDelay());
    globalTimer_->startTicking();
    running_ = true;
    GlobalClockEvent start(GlobalClockEvent::CLOCK_START);
    dispatchEvent(start);
}

void GlobalClock::OnTick() {
    // A listener may destroy the clock during the dispatch; the token is tested first so that no
    // member is read afterwards.
    const auto alive = aliveToken();
    TimerEvent tick;
    dispatchEvent(tick);
    // A listener of "timer" still sees the count of the previous tick.
    if (!alive.expired() && !stopTick_) ++tickCount_;
}

void GlobalClock::PauseClock() {
    if (!running_) return;
    // Cleared before the event goes out, so a listener that pauses again returns at once.
    running_ = false;
    if (globalTimer_) globalTimer_->stopTicking();
    GlobalClockEvent pause(GlobalClockEvent::CLOCK_PAUSE);
    dispatchEvent(pause);
}

void GlobalClock::ResumeClock(bool resetRegulator) {
    if (running_ || !globalTimer_) return;
    running_ = true;
    globalTimer_->startTicking(resetRegulator);
    GlobalClockEvent resume(GlobalClockEvent::CLOCK_RESUME, resetRegulator);
    dispatchEvent(resume);
}

void GlobalClock::Dispose() {
    if (!globalTimer_) return;
    PauseClock();
    // Repeated because a listener of the pause event may have resumed the clock.
    running_ = false;
    // Listeners go before the timer is destroyed, as their callback holds this clock's pointer.
    globalTimer_->removeEventListeners(this);
    globalTimer_->destroy();
    globalTimer_.reset();
}

}  // namespace tavorin::clock
