/*
 * Drives Timekeeper objects through simulated regulator events 50 ms apart and checks when they
 * tick, what stays in the accumulator and which events they send. A test arms a timer, steps
 * events with the fixture's helpers and reads the result from a listener or from RegulatorAcc. The
 * rule behind the expected event numbers: an event adds its time multiplied by the clock's ratio,
 * and a tick comes when the sum is above the period, which is then taken off. A second fixture
 * builds its own regulator on a clock moved by hand, so that events can arrive late.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "clock/GlobalClock.hpp"
#include "clock/Regulator.hpp"
#include "clock/Timekeeper.hpp"
#include "clock/TimekeeperEvent.hpp"
#include "support/GameTime.hpp"

using namespace tavorin;
using clock::Timekeeper;
using clock::TimekeeperEvent;
using platform::core::Milliseconds;

namespace {

class TimekeeperTest : public testsupport::GameTimeTest {
protected:
    // The owners' arming sequence.
    void Arm(Timekeeper& timer, int period, double repeatCount = 0) {
        timer.setRealTimeValue();
        timer.setRealTimeTick();
        timer.setTickFrequency(period);
        // Zero, the default, sets no limit, so a test that leaves it out can wait for one tick
        // after another.
        timer.repeatCount = repeatCount;
        timer.startTicking();
    }
    // Events until the timer's first "change"; 0 when none came within the limit.
    int EventsToFirstTick(Timekeeper& timer, int limit = 100) {
        // The listener writes to this local by reference, so it has to be removed on both ways
        // out; left in place, it would write to a dead variable at the next tick.
        int ticks = 0;
        auto id = timer.addEventListener(TimekeeperEvent::CHANGE, [&](platform::core::Event&) { ++ticks; });
        for (int n = 1; n <= limit; ++n) {
            Events(1);
            if (ticks > 0) {
                timer.removeEventListener(id);
                return n;
            }
        }
        timer.removeEventListener(id);
        return 0;
    }
    int CountTicks(Timekeeper& timer, int events) {
        int ticks = 0;
        auto id = timer.addEventListener(TimekeeperEvent::CHANGE, [&](platform::core::Event&) { ++ticks; });
        Events(events);
        timer.removeEventListener(id);
        return ticks;
    }

    clock::GlobalClock stageClock{regulator};
};

struct RhythmCase {
    double ratio;
    int firstTickEvent;
    int accAfterIt;
};

class TimekeeperRhythmTest : public TimekeeperTest, public ::testing::WithParamInterface<RhythmCase> {};

TEST_P(TimekeeperRhythmTest, FirstTickOfA1000MsPeriodComesOnceTheAccumulatorPassesIt) {
    stage.clock = &stageClock;
    stageClock.SetFastFowardRatio(GetParam().ratio);
    Timekeeper timer(regulator);
    Arm(timer, 1000);
    EXPECT_EQ(EventsToFirstTick(timer), GetParam().firstTickEvent);
    EXPECT_EQ(timer.RegulatorAcc(), GetParam().accAfterIt);
}

// 20 events at ratio 1 reach exactly 1000 and do not tick; 1.65 adds 82 per event, not 82.5.
INSTANTIATE_TEST_SUITE_P(Ratios, TimekeeperRhythmTest,
                         ::testing::Values(RhythmCase{1, 21, 50}, RhythmCase{1.5, 14, 50}, RhythmCase{1.65, 13, 66}));

// Twenty events give exactly 1000, which is not above the period, so the first tick needs one
// more. The 50 ms left over count towards the next tick, and 20 further events reach 1050 again.
TEST_F(TimekeeperTest, AtRatioOneTicksEveryTwentiethEventAfterTheFirst) {
    Timekeeper timer(regulator);
    Arm(timer, 1000);
    EXPECT_EQ(EventsToFirstTick(timer), 21);
    EXPECT_EQ(EventsToFirstTick(timer), 20);
    EXPECT_EQ(EventsToFirstTick(timer), 20);
}

// At 1.65 the tick would come at event 13; event 21 shows that the ratio set on stageClock has no
// effect while the stage has no clock.
TEST_F(TimekeeperTest, WithNoStageCurrentTheRatioIsOneWhateverTheLastClockHeld) {
    stageClock.SetFastFowardRatio(1.65);
    stage.clock = nullptr;
    Timekeeper timer(regulator);
    Arm(timer, 1000);
    EXPECT_EQ(EventsToFirstTick(timer), 21);
}

TEST_F(TimekeeperTest, StoppedTimeIsNeverCountedAndARestartKeepsTheProgress) {
    Timekeeper timer(regulator);
    Arm(timer, 1000);
    Events(18);  // 900 ms into the period
    timer.stopTicking();
    Events(100);
    EXPECT_EQ(timer.RegulatorAcc(), 900);
    timer.startTicking();
    EXPECT_EQ(EventsToFirstTick(timer), 3);  // 1050 > 1000
    EXPECT_EQ(timer.TickCount(), 1);
}

// The timer is started 30 ms after one event and 20 ms before the next. Without the reset that
// next event counts the whole 50 ms since the previous one; with it, just the 20 ms after the
// start.
TEST_F(TimekeeperTest, StartWithResetRegulatorDropsTheRealTimeSinceTheLastEvent) {
    for (bool reset : {false, true}) {
        Timekeeper timer(regulator);
        Events(1);
        Advance(Milliseconds(30));  // between two events
        Arm(timer, 1000);
        timer.stopTicking();
        timer.startTicking(reset);
        Advance(Milliseconds(20));  // the next event
        EXPECT_EQ(timer.RegulatorAcc(), reset ? 20 : 50) << "reset " << reset;
    }
}

// The event adds 50 to 2950 and the tick takes a single period off 3000, leaving 2000 instead of
// catching up at once. A stopped timer adds no time but still gives up one period per event,
// without a change: 2950 becomes 1950, then 950, where it stays because it is no longer above
// 1000.
TEST_F(TimekeeperTest, ASurplusOfSeveralPeriodsTicksAtMostOncePerEventAndDrainsWhileStopped) {
    Timekeeper running(regulator);
    Arm(running, 1000);
    running.SetRegulatorAcc(2950);
    EXPECT_EQ(CountTicks(running, 1), 1);
    EXPECT_EQ(running.RegulatorAcc(), 2000);
    EXPECT_EQ(CountTicks(running, 3), 2);  // 2050 -> 1050 -> 100 -> 150

    Timekeeper stopped(regulator);
    Arm(stopped, 1000);
    stopped.stopTicking();
    stopped.SetRegulatorAcc(2950);
    EXPECT_EQ(CountTicks(stopped, 1), 0);
    EXPECT_EQ(stopped.RegulatorAcc(), 1950);
    Events(5);
    EXPECT_EQ(stopped.RegulatorAcc(), 950);
}

TEST_F(TimekeeperTest, RepeatCountOfThreeGivesThreeChangesThenStopAndCompleted) {
    Timekeeper timer(regulator);
    testsupport::Recorder recorder;
    recorder.Listen(timer, {TimekeeperEvent::CHANGE, TimekeeperEvent::STOP, TimekeeperEvent::COMPLETED},
                    [](platform::core::Event& e) {
                        const double t = static_cast<TimekeeperEvent&>(e).time;
                        return e.type() + " " + (t < 0 ? std::string("-1") : std::to_string(static_cast<long long>(t - DATE)));
                    });
    Arm(timer, 100, 3);
    Events(20);
    // Each change moves the time on by 1000 although the period is 100: the step of the value and
    // the pace of the ticks are separate settings. Stop comes before completed, and the tick count
    // is back at 0 afterwards.
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"change 1000", "change 2000", "change 3000", "stop -1", "completed 3000"}));
    EXPECT_EQ(timer.TickCount(), 0);
    EXPECT_FALSE(timer.Running());
}

TEST_F(TimekeeperTest, ACompletedTimerReArmedFromItsCompletionCountsAfresh) {
    Timekeeper timer(regulator);
    int completions = 0;
    timer.addEventListener(TimekeeperEvent::COMPLETED, [&](platform::core::Event&) {
        if (++completions < 3) Arm(timer, 100, 2);
    });
    Arm(timer, 100, 2);
    Events(40);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(timer.Running());
}

TEST_F(TimekeeperTest, ALoweredRepeatCountSilencesTheTimerButItKeepsRunning) {
    Timekeeper timer(regulator);
    Arm(timer, 100);
    Events(9);  // four ticks
    timer.repeatCount = 2;
    // The four ticks made are already past the new limit of two, so no change is sent, and the
    // limit does not complete the timer either.
    EXPECT_EQ(CountTicks(timer, 9), 0);
    EXPECT_TRUE(timer.Running());
}

TEST_F(TimekeeperTest, ATickOfDurationZeroIsSwallowedButAnUnsetTimeValueTicks) {
    Timekeeper zero(regulator);
    Arm(zero, 100);
    zero.setTickDuration(0);
    EXPECT_EQ(CountTicks(zero, 9), 0);

    Timekeeper unset(regulator);
    // Without setRealTimeValue the value stays NaN, yet the changes come at the normal pace.
    unset.setTickFrequency(100);
    unset.startTicking();
    EXPECT_EQ(CountTicks(unset, 9), 4);  // events 3, 5, 7 and 9
    EXPECT_TRUE(std::isnan(unset.getValue()));
}

TEST_F(TimekeeperTest, DestroyedTimekeeperNeverTicksAgainEvenWhenStarted) {
    Timekeeper timer(regulator);
    Arm(timer, 100);
    timer.destroy();
    timer.startTicking();
    EXPECT_EQ(CountTicks(timer, 20), 0);
}

TEST_F(TimekeeperTest, ListenersMayDestroyTheirOwnOrALaterTimekeeperInsideTheTick) {
    auto first = std::make_unique<Timekeeper>(regulator);
    auto second = std::make_unique<Timekeeper>(regulator);
    auto third = std::make_unique<Timekeeper>(regulator);
    int secondTicks = 0;
    int thirdTicks = 0;
    first->addEventListener(TimekeeperEvent::CHANGE, [&](platform::core::Event&) {
        // The second timer is dropped before its turn in the same event. The first goes last,
        // since it owns the listener that is running and whose captures are read here.
        second.reset();
        first.reset();
    });
    second->addEventListener(TimekeeperEvent::CHANGE, [&](platform::core::Event&) { ++secondTicks; });
    third->addEventListener(TimekeeperEvent::CHANGE, [&](platform::core::Event&) { ++thirdTicks; });
    for (auto* t : {first.get(), second.get(), third.get()}) Arm(*t, 100, 1);
    Events(10);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(secondTicks, 0);
    EXPECT_EQ(thirdTicks, 1);
}

TEST_F(TimekeeperTest, ATimekeeperMadeDuringARegulatorEventWaitsForTheNextOne) {
    Timekeeper maker(regulator);
    std::unique_ptr<Timekeeper> made;
    maker.addEventListener(TimekeeperEvent::CHANGE, [&](platform::core::Event&) {
        made = std::make_unique<Timekeeper>(regulator);
        // This is far enough ahead to tick at the first event that visits the timer, so a count of
        // 0 after the third event shows that it was not visited in the event that made it.
        made->SetRegulatorAcc(5000);
        made->startTicking();
    });
    Arm(maker, 100, 1);
    Events(3);  // maker ticks at the third event
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->TickCount(), 0);
    Events(1);
    EXPECT_EQ(made->TickCount(), 1);
}

// The loop delivers every due event on time; a late delivery (a stalled app) is what the
// regulator's gap rule is for. Here the real clock jumps before the due events are fired, so
// the first of them sees the whole gap and the rest none.
class StalledRegulatorTest : public ::testing::Test {
protected:
    void Stall(int ms) {
        realTime.advance(Milliseconds(ms));
        timers.fireUntil(realTime.now());
    }

    platform::core::ManualTimeSource realTime;
    platform::core::Timers timers{realTime};
    testsupport::TestStage stage;
    clock::Regulator regulator{timers, realTime, stage, [] { return 0.0; }};
};

TEST_F(StalledRegulatorTest, AGapAboveHalfASecondCountsAsOnePeriodAndHalfASecondInFull) {
    struct Case {
        int gap;
        int counted;
    };
    for (const Case c : {Case{600, 50}, Case{510, 50}, Case{500, 500}, Case{450, 450}}) {
        Timekeeper timer(regulator);
        // A period of ten seconds keeps a tick from taking anything off, so the accumulator shows
        // what the gap counted for.
        timer.setTickFrequency(10'000);
        timer.startTicking();
        Stall(c.gap);
        EXPECT_EQ(timer.RegulatorAcc(), c.counted) << "gap " << c.gap;
    }
}

}  // namespace
