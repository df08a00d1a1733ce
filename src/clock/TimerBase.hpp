#pragma once

#include <memory>
#include <vector>

#include "clock/Timekeeper.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscriptions.hpp"

namespace tavorin::clock {

class GlobalClockEvent;
class Regulator;

// The base of every timed object of a stage: it owns one Timekeeper and, from the first time
// that starts, follows the stage clock's pause and resume, so pausing the clock stops every
// running game timer and resuming restarts exactly those that were running.
class TimerBase : public platform::core::EventDispatcher {
public:
    explicit TimerBase(Regulator& regulator);
    ~TimerBase() override;
    TimerBase(const TimerBase&) = delete;
    TimerBase& operator=(const TimerBase&) = delete;

    double BaseDelay() const { return baseDelay; }
    // Changes only the field, not the period of a running timer.
    void SetBaseDelay(double delay) { baseDelay = delay; }
    // Progress toward the next tick, saved and restored with a run.
    int CurrentTimeInDelay() const;
    void SetCurrentTimeInDelay(int progress);
    double TimerRepeatCount() const;
    void SetTimerRepeatCount(double count);

    // Arms and starts the timer with the period delay; progress and tick count are kept.
    void Start(int delay, int repeatCount = 0);
    // The clock's pause: a running timer is remembered and stopped. The event, if any, is passed on
    // to this object's own listeners.
    void Pause(const GlobalClockEvent* e = nullptr);
    // Stops and forgets: the clock's next resume leaves the timer stopped.
    void Stop();
    // The clock's resume: a remembered timer that is not running starts again.
    void Resume(const GlobalClockEvent* e = nullptr);
    virtual void Dispose();

    // The owned Timekeeper; nullptr once disposed. Owners arm it and listen to it directly.
    std::unique_ptr<Timekeeper> timer;

protected:
    // Game timers multiply their random delays by it; nothing changes it.
    int lastMultiplier = 1;
    // The timer was running when the clock paused, so the clock's resume restarts it.
    bool timerStarted = false;
    double baseDelay;

private:
    void FollowStageClock();
    void PassOn(const GlobalClockEvent* e);

    bool timerInit_ = false;
    Regulator& regulator_;
    std::weak_ptr<EventDispatcher*> regulatorAlive_;
    // The clocks this timer follows: one per run, but a timer first started between stages
    // follows the next stage's clock from its next start.
    std::vector<std::weak_ptr<EventDispatcher*>> followedClocks_;
    platform::core::Subscriptions clockLinks_;
};

}  // namespace tavorin::clock
