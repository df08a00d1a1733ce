#pragma once

#include <memory>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscriptions.hpp"

namespace tavorin::clock {

class Regulator;

// A tick generator on the shared regulator. At each regulator event it adds the real time
// since the previous one, scaled by the current stage's fast-forward ratio, to its accumulator
// and emits at most one tick when the accumulator passes its period. Listeners of its events
// may stop, re-arm or destroy it from inside them.
class Timekeeper : public platform::core::EventDispatcher {
public:
    explicit Timekeeper(Regulator& regulator);
    ~Timekeeper() override;
    Timekeeper(const Timekeeper&) = delete;
    Timekeeper& operator=(const Timekeeper&) = delete;

    // Ticks until completion; 0 never completes.
    double repeatCount = 0;

    int RegulatorAcc() const { return regulatorAcc_; }
    void SetRegulatorAcc(int acc) { regulatorAcc_ = acc; }
    int TickCount() const { return tickCount_; }
    bool Running() const { return isTicking_; }

    // Stops listening to the regulator for good; the regulator itself runs on.
    void destroy();
    void setRealTimeValue();
    void setRealTimeTick();
    double getValue() const { return time_; }
    double getTickDuration() const { return tickDuration_; }
    void setTickDuration(double ms) { tickDuration_ = ms; }
    int getTickFrequency() const { return tickFrequency_; }
    void setTickFrequency(int ms) { tickFrequency_ = ms; }
    // Both dispatch even when the state does not change.
    void stopTicking();
    void startTicking(bool resetRegulator = false);

protected:
    // One tick to the time value ms: counts it, reports it and completes when the count is reached.
    void setValue(double ms);

private:
    void onTimerEvent();
    Regulator* liveRegulator() const;
    void dispatchTimekeeperEvent(const std::string& type, double time);

    double time_;
    bool isTicking_ = false;
    int tickFrequency_ = 1000;
    double tickDuration_ = 1000;
    int regulatorAcc_ = 0;
    int regulatorCache_ = 0;
    int tickCount_ = 0;

    Regulator& regulator_;
    std::weak_ptr<EventDispatcher*> regulatorAlive_;
    platform::core::Subscriptions regulatorLink_;
};

}  // namespace tavorin::clock
