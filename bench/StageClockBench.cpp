// What a running stage's game time costs: the stage clock, the eight body systems and 60 game
// timers (a stage's conditions, game events, popups, cure meter and messages) on the shared
// regulator, stepped 50 ms at a time on a manual clock. "game_ticks" is stage-clock ticks (one per
// 1000 ms of game time) per second of wall time: how many game seconds a whole stage can run per
// real second headless.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "anatomy/Anatomy.hpp"
#include "anatomy/AnatomyHandler.hpp"
#include "anatomy/StageState.hpp"
#include "clock/GlobalClock.hpp"
#include "clock/Regulator.hpp"
#include "clock/StageClockSource.hpp"
#include "clock/TimekeeperEvent.hpp"
#include "clock/TimerBase.hpp"
#include "platform/core/Loop.hpp"
#include "platform/core/ManualTimeSource.hpp"
#include "stages/StageBalanceModifier.hpp"

using namespace tavorin;

namespace {

class BenchStage final : public clock::StageClockSource, public anatomy::StageState {
public:
    clock::GlobalClock* clock = nullptr;
    stages::StageBalanceModifier balance;
    clock::GlobalClock* StageClock() const override { return clock; }
    bool IsInRecovery() const override { return false; }
    std::optional<int> CureProgressPourcentage() const override { return 0; }
    const stages::StageBalanceModifier* BalanceModifier() const override { return &balance; }
};

constexpr int TIMERS = 60;

// range(0): fast-forward ratio x 100; range(1): how many of the timers apply damage at each of
// their ticks through the damage rule, as owned conditions do.
void StageTime(benchmark::State& state) {
    platform::core::ManualTimeSource raw;
    platform::core::Loop loop(raw);
    BenchStage stage;
    clock::Regulator regulator(loop.timers(), loop.clock(), stage, [] { return 0.0; });
    clock::GlobalClock stageClock(regulator);
    stage.clock = &stageClock;
    stageClock.SetFastFowardRatio(static_cast<double>(state.range(0)) / 100);
    anatomy::Anatomy body(regulator, stage);
    anatomy::AnatomyHandler handler(body, stage);
    const anatomy::AnatomyPoints damage{-1e-6, -1e-6, -1e-6, -1e-6, -1e-6, -1e-6, -1e-6, -1e-6};
    const anatomy::AnatomyPoints boosters{1.1, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1};

    std::vector<std::unique_ptr<clock::TimerBase>> timers;
    for (int i = 0; i < TIMERS; ++i) {
        auto timer = std::make_unique<clock::TimerBase>(regulator);
        if (i < state.range(1))
            timer->timer->addEventListener(clock::TimekeeperEvent::CHANGE, [&](platform::core::Event&) {
                handler.UpdateAnatomySystems(damage, 1, boosters);
            });
        // Periods from 200 ms (popups, messages) to 20 s (game events).
        timer->Start(200 + (i * 331) % 19800);
        timers.push_back(std::move(timer));
    }
    stageClock.StartClock();

    for (auto _ : state) loop.advance(clock::Regulator::PERIOD, raw);

    state.counters["game_ticks"] = benchmark::Counter(stageClock.TickCount(), benchmark::Counter::kIsRate);
    state.counters["regulator_events"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(StageTime)->ArgNames({"ratio_x100", "damaging"})->Args({100, 0})->Args({165, 0})->Args({100, 20});

}  // namespace
