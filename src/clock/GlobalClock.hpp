#pragma once

#include <memory>

#include "clock/Timekeeper.hpp"
#include "platform/core/EventDispatcher.hpp"

namespace tavorin::clock {

class Regulator;

// The stage clock: one per run. It ticks once per 1000 ms of game time, counts its ticks (the
// run's time, shown as days), holds the fast-forward ratio every Timekeeper applies while its
// stage is current, and is the one switch that pauses and resumes the whole run.
class GlobalClock : public platform::core::EventDispatcher {
public:
    explicit GlobalClock(Regulator& regulator);
    ~GlobalClock() override;
    GlobalClock(const GlobalClock&) = delete;
    GlobalClock& operator=(const GlobalClock&) = delete;

    // The clock's period and the default base period of every game timer.
    static int BaseDelay() { return 1000; }

    int TickCount() const { return tickCount_; }
    void SetTickCount(int ticks) { tickCount_ = ticks; }
    double Days() const { return tickCount_ / DaysBaseRatio; }
    double FastFowardRatio() const { return fastFowardRatio_; }
    void SetFastFowardRatio(double ratio) { fastFowardRatio_ = ratio; }
    // The tick duration of the clock's own Timekeeper.
    double Delay() const;
    bool Running() const { return running_; }

    // Ticks per day: 2, and 1.6 in the stage that sets it.
    double DaysBaseRatio = 2;

    void StartClock();
    // Freezes the tick count (and so the days); the ticks and their "timer" events go on.
    void StopClock() { stopTick_ = true; }
    void PauseClock();
    void ResumeClock(bool resetRegulator = false);
    void Dispose();

private:
    void OnTick();

    std::unique_ptr<Timekeeper> globalTimer_;
    bool running_ = false;
    int tickCount_ = 0;
    double fastFowardRatio_ = 1;
    bool stopTick_ = false;
    bool listening_ = false;
};

}  // namespace tavorin::clock
