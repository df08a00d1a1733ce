/*
 * Checks a Loop driven by hand, with its timers, frame phases and step limit, plus the line format
 * of Log. The advance() call takes the length of a step and the manual time source, and runs what
 * falls due within that step before it returns. No real time passes, so the tests can state exact
 * due times and tick counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/core/Loop.hpp"

using namespace tavorin::platform::core;

class LoopTest : public ::testing::Test {
protected:
    ManualTimeSource raw;
    // Built from raw, so raw has to be declared before it.
    Loop loop{raw};
};

TEST_F(LoopTest, TimersFireInDueOrderWithTheClockAtTheirDueTime) {
    std::vector<std::pair<std::string, double>> fired;
    // The inner lambda copies name, since that parameter is gone when the timer fires; the loop
    // and the vector are reached by reference.
    auto record = [&](const char* name) { return [&, name] { fired.emplace_back(name, ToMilliseconds(loop.now())); }; };
    loop.timers().delayedCall(Milliseconds(30), record("b"));
    loop.timers().delayedCall(Milliseconds(10), record("a"));
    loop.timers().delayedCall(Milliseconds(30), record("c"));  // tie: order of setting
    // One step of 100 ms covers all three timers, yet each callback reads its own due time, 10, 30
    // and 30, and the clock reaches 100 at the end.
    loop.advance(Milliseconds(100), raw);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0], (std::pair<std::string, double>{"a", 10}));
    EXPECT_EQ(fired[1], (std::pair<std::string, double>{"b", 30}));
    EXPECT_EQ(fired[2], (std::pair<std::string, double>{"c", 30}));
    EXPECT_EQ(ToMilliseconds(loop.now()), 100);
}

TEST_F(LoopTest, RepeatingTimerCatchesUpWithinOneLongStepAndHonoursItsCount) {
    int ticks = 0;
    loop.timers().every(Milliseconds(50), [&] { ++ticks; }, 3);
    // Ticks fall at 50, 100 and 150 ms; the count of 3 then ends the timer with 850 ms of the step
    // left.
    loop.advance(Milliseconds(1000), raw);
    EXPECT_EQ(ticks, 3);
    int forever = 0;
    loop.timers().every(Milliseconds(50), [&] { ++forever; });
    // 1000 / 50 = 20, so the tick due exactly at the end of the step is included.
    loop.advance(Milliseconds(1000), raw);
    EXPECT_EQ(forever, 20);
}

TEST_F(LoopTest, TimerCancelledOrRearmedFromItsOwnCallback) {
    int ticks = 0;
    TimerId id = 0;
    id = loop.timers().every(Milliseconds(50), [&] {
        if (++ticks == 2) loop.timers().cancel(id);
    });
    loop.advance(Milliseconds(500), raw);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(loop.timers().isPending(id));

    std::vector<double> at;
    std::function<void()> again = [&] {
        at.push_back(ToMilliseconds(loop.now()));
        if (at.size() < 3) loop.timers().delayedCall(Milliseconds(20), again);
    };
    // The clock already stands at 500, so the first call is due at 520. Re-arming counts from the
    // due time and not from the end of the step, which gives 540 and 560.
    loop.timers().delayedCall(Milliseconds(20), again);
    loop.advance(Milliseconds(100), raw);
    EXPECT_EQ(at, (std::vector<double>{520, 540, 560}));
}

TEST_F(LoopTest, DelayedCallCancelledByAnEarlierTimerInTheSameFrameDoesNotFire) {
    bool fired = false;
    TimerId later = loop.timers().delayedCall(Milliseconds(20), [&] { fired = true; });
    // Both timers fall due in the same step, so a timer's cancellation must be honoured right up
    // to the moment it would fire.
    loop.timers().delayedCall(Milliseconds(10), [&] { loop.timers().cancel(later); });
    loop.advance(Milliseconds(50), raw);
    EXPECT_FALSE(fired);
}

TEST_F(LoopTest, PhasesRunInFrameOrderAndStepsMayRemoveOthers) {
    std::vector<std::string> order;
    StepId renderStep = 0;
    loop.addStep(FramePhase::Render, [&](Duration) { order.push_back("render"); });
    loop.addStep(FramePhase::Frame, [&](Duration) {
        order.push_back("frame");
        // Frame comes before Render, so "render2" is removed before its turn and is missing from
        // the order below.
        loop.removeStep(renderStep);
    });
    loop.addStep(FramePhase::Input, [&](Duration) { order.push_back("input"); });
    loop.addStep(FramePhase::Animation, [&](Duration d) { order.push_back("anim " + std::to_string(d.count())); });
    renderStep = loop.addStep(FramePhase::Render, [&](Duration) { order.push_back("render2"); });
    // A zero delay fires within this same frame, between the Input and Animation phases.
    loop.timers().delayedCall(Duration(0), [&] { order.push_back("timer"); });
    loop.advance(Milliseconds(16), raw);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "timer", "anim 16000", "frame", "render"}));
}

TEST_F(LoopTest, MaxFrameStepClampsAStall) {
    loop.setMaxFrameStep(Milliseconds(250));
    int ticks = 0;
    loop.timers().every(Milliseconds(50), [&] { ++ticks; });
    loop.advance(Seconds(60), raw);  // a laptop lid closed for a minute
    // The minute is cut to 250 ms, and 250 / 50 gives 5 ticks; the loop's clock moves by the cut
    // step too.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(ToMilliseconds(loop.now()), 250);
}

TEST(LogTest, TracesPlainLinesToTheSink) {
    std::vector<std::string> lines;
    auto previous = Log::setSink([&](const std::string& l) { lines.push_back(l); });
    Log::trace("assets/lang/en.xml:12", "unclosed element");
    // Restored before the check, so that no later trace writes into the local vector.
    Log::setSink(previous);
    EXPECT_EQ(lines, std::vector<std::string>{"[assets/lang/en.xml:12] unclosed element"});
}
