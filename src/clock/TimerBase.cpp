/*
 * Ties a Timekeeper to the pause and resume of the stage clock. Each "start" of the Timekeeper
 * leads to FollowStageClock, which subscribes to the current clock once; the clock's events then
 * reach Pause and Resume. These share timerStarted, the memory of a timer that ran.
 */
#include "clock/TimerBase.hpp"

#include <algorithm>

#include "clock/GlobalClock.hpp"
#include "clock/GlobalClockEvent.hpp"
#include "clock/Regulator.hpp"
#include "clock/TimekeeperEvent.hpp"

namespace tavorin::clock {

using platform::core::Event;

TimerBase::TimerBase(Regulator& regulator)
    : timer(std::make_unique<Timekeeper>(regulator)),
      baseDelay(GlobalClock::BaseDelay()),
      regulator_(regulator),
      regulatorAlive_(regulator.aliveToken()) {
    timer->addEventListener(TimekeeperEvent::START, [this](Event&) { FollowStageClock(); }, this);
    // timerStarted outlives a resume, so without this Stop a timer paused once and then completed
    // would start again at the next resume.
    timer->addEventListener(TimekeeperEvent::COMPLETED, [this](Event&) { Stop(); }, this);
}

TimerBase::~TimerBase() { TimerBase::Dispose(); }

int TimerBase::CurrentTimeInDelay() const { return timer ? timer->RegulatorAcc() : 0; }

void TimerBase::SetCurrentTimeInDelay(int progress) {
    if (timer) timer->SetRegulatorAcc(progress);
}

double TimerBase::TimerRepeatCount() const { return timer ? timer->repeatCount : 0; }

void TimerBase::SetTimerRepeatCount(double count) {
    if (timer) timer->repeatCount = count;
}

void TimerBase::Start(int delay, int repeatCount) {
    if (!timer) return;
    baseDelay = delay;
    timer->repeatCount = repeatCount;
    if (!timerInit_) {
        timer->setRealTimeValue();
        timer->setRealTimeTick();
        timerInit_ = true;
    }
    // Must follow setRealTimeTick, which sets the period to 1000. After a first Start(250) the
    // period is 250 ms, while a tick still adds 1000 to the time value.
    timer->setTickFrequency(delay);
    timer->startTicking();
}

void TimerBase::Pause(const GlobalClockEvent* e) {
    if (!timer) return;
    // Never cleared here: a second pause finds the timer stopped and must not forget that it ran.
    if (timer->Running()) timerStarted = true;
    // Listeners of "stop" may destroy this object, and PassOn must not run on it then.
    const auto alive = aliveToken();
    timer->stopTicking();
    if (!alive.expired()) PassOn(e);
}

void TimerBase::Stop() {
    timerStarted = false;
    if (timer) timer->stopTicking();
}

void TimerBase::Resume(const GlobalClockEvent* e) {
    if (!timer) return;
    const auto alive = aliveToken();
    if (!timer->Running() && timerStarted) timer->startTicking();
    if (!alive.expired()) PassOn(e);
}

void TimerBase::PassOn(const GlobalClockEvent* e) {
    if (e == nullptr) return;
    GlobalClockEvent copy(e->type(), e->params);
    dispatchEvent(copy);
}

void TimerBase::Dispose() {
    if (!timer) return;
    Stop();
    clockLinks_.clear();
    followedClocks_.clear();
    timer->destroy();
    timer->removeEventListeners(this);
    timer.reset();
}

void TimerBase::FollowStageClock() {
    if (regulatorAlive_.expired()) return;
    GlobalClock* clock = regulator_.StageClock();
    if (clock == nullptr) return;
    // Expired tokens go first, because the search below dereferences lock(), which is null for
    // them.
    std::erase_if(followedClocks_, [](const auto& token) { return token.expired(); });
    const bool followed = std::any_of(followedClocks_.begin(), followedClocks_.end(),
                                      [clock](const auto& token) { return *token.lock() == clock; });
    if (followed) return;
    followedClocks_.push_back(clock->aliveToken());
    // An event of another type casts to nullptr: the timer still reacts, but nothing is passed on.
    clockLinks_.listen(*clock, GlobalClockEvent::CLOCK_RESUME,
                       [this](Event& e) { Resume(dynamic_cast<const GlobalClockEvent*>(&e)); });
    clockLinks_.listen(*clock, GlobalClockEvent::CLOCK_PAUSE,
                       [this](Event& e) { Pause(dynamic_cast<const GlobalClockEvent*>(&e)); });
}

}  // namespace tavorin::clock
