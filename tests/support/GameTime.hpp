#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "anatomy/StageState.hpp"
#include "clock/GlobalClock.hpp"
#include "clock/Regulator.hpp"
#include "clock/StageClockSource.hpp"
#include "platform/core/Loop.hpp"
#include "platform/core/ManualTimeSource.hpp"
#include "platform/core/Subscriptions.hpp"
#include "stages/StageBalanceModifier.hpp"

namespace tavorin::testsupport {

// The stage as game time and the body see it; a test sets what it needs. No clock means no
// stage is current.
class TestStage final : public clock::StageClockSource, public anatomy::StageState {
public:
    clock::GlobalClock* clock = nullptr;
    bool inRecovery = false;
    std::optional<int> curePercentage;
    const stages::StageBalanceModifier* balance = nullptr;

    clock::GlobalClock* StageClock() const override { return clock; }
    bool IsInRecovery() const override { return inRecovery; }
    std::optional<int> CureProgressPourcentage() const override { return curePercentage; }
    const stages::StageBalanceModifier* BalanceModifier() const override { return balance; }
};

// A loop on a manual clock with the regulator on its timers: every step is exact.
class GameTimeTest : public ::testing::Test {
protected:
    static constexpr double DATE = 1'700'000'000'000.0;

    // n regulator events, 50 ms apart.
    void Events(int n) {
        for (int i = 0; i < n; ++i) loop.advance(clock::Regulator::PERIOD, raw);
    }
    // Advances the loop to just before, or onto, the next event.
    void Advance(platform::core::Duration step) { loop.advance(step, raw); }

    platform::core::ManualTimeSource raw;
    platform::core::Loop loop{raw};
    TestStage stage;
    clock::Regulator regulator{loop.timers(), loop.clock(), stage, [] { return DATE; }};
};

// Records "type" (or what a formatter makes of the event) for each event heard on a dispatcher.
class Recorder {
public:
    using Format = std::function<std::string(platform::core::Event&)>;

    void Listen(platform::core::EventDispatcher& source, const std::vector<std::string>& types,
                Format format = [](platform::core::Event& e) { return e.type(); }) {
        for (const auto& type : types)
            links_.listen(source, type, [this, format](platform::core::Event& e) { heard.push_back(format(e)); });
    }

    std::vector<std::string> heard;

private:
    platform::core::Subscriptions links_;
};

}  // namespace tavorin::testsupport
