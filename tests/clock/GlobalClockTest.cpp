/*
 * Tests the stage clock together with the timers that follow it: pausing and resuming, tick and
 * day counts, fast forward, and disposal in awkward moments. Events drives game time in steps of
 * 50 ms at normal speed, and a timer ticks once its progress exceeds its period, carrying the rest
 * over. A 100 ms timer therefore ticks at the 3rd and 5th events, and the clock at the 21st, 41st
 * and 61st. The expected counts below follow from this.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clock/GlobalClock.hpp"
#include "clock/GlobalClockEvent.hpp"
#include "clock/TimekeeperEvent.hpp"
#include "clock/TimerBase.hpp"
#include "clock/TimerEvent.hpp"
#include "support/GameTime.hpp"

using namespace tavorin;
using clock::GlobalClock;
using clock::GlobalClockEvent;
using clock::TimekeeperEvent;
using clock::TimerBase;
using platform::core::Event;

namespace {

// Timers are built from the regulator alone and find the clock they follow through stage.clock, so
// the constructor makes this clock the current one. Tests that need another clock change that
// pointer.
class GlobalClockTest : public testsupport::GameTimeTest {
protected:
    GlobalClockTest() { stage.clock = &stageClock; }

    // Counts the ticks heard while the given number of events passes; progress the timer had
    // already made counts toward the first. The listener is removed before returning because it
    // refers to the local counter.
    int Ticks(TimerBase& timer, int events) {
        int ticks = 0;
        auto id = timer.timer->addEventListener(TimekeeperEvent::CHANGE, [&](Event&) { ++ticks; });
        Events(events);
        timer.timer->removeEventListener(id);
        return ticks;
    }

    GlobalClock stageClock{regulator};
};

TEST_F(GlobalClockTest, PausingAPausedClockOrResumingARunningOneDoesNothing) {
    testsupport::Recorder recorder;
    recorder.Listen(stageClock, {GlobalClockEvent::CLOCK_PAUSE, GlobalClockEvent::CLOCK_RESUME});
    stageClock.PauseClock();  // never started: not running
    stageClock.StartClock();
    // The clock is already running, so this sends nothing. Of the seven calls only the first pause
    // after the start and the first resume after that are heard.
    stageClock.ResumeClock();
    stageClock.PauseClock();
    stageClock.PauseClock();
    stageClock.ResumeClock();
    stageClock.ResumeClock();
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"clock_pause", "clock_resume"}));
    EXPECT_TRUE(stageClock.Running());
}

TEST_F(GlobalClockTest, ResumeCarriesItsResetFlag) {
    std::vector<bool> flags;
    stageClock.addEventListener(GlobalClockEvent::CLOCK_RESUME, [&](Event& e) {
        flags.push_back(*std::any_cast<bool>(&static_cast<GlobalClockEvent&>(e).params));
    });
    stageClock.StartClock();
    stageClock.PauseClock();
    stageClock.ResumeClock(true);
    stageClock.PauseClock();
    // Without an argument the flag is false.
    stageClock.ResumeClock();
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(GlobalClockEvent(GlobalClockEvent::CLOCK_RESUME, true).ToString(),
              "[GlobalClockEvent type=\"clock_resume\" bubbles=false cancelable=false eventPhase=2]");
}

TEST_F(GlobalClockTest, PauseStopsEveryRunningTimerAndResumeRestartsExactlyThose) {
    stageClock.StartClock();
    TimerBase running(regulator);
    TimerBase completed(regulator);
    TimerBase stopped(regulator);
    running.Start(100);
    completed.Start(100, 1);
    stopped.Start(100);
    // Stopped by hand before the pause, so the clock's resume must not bring it back.
    stopped.Stop();
    Events(4);  // completed has ticked once and completed
    ASSERT_FALSE(completed.timer->Running());
    stageClock.PauseClock();
    EXPECT_FALSE(running.timer->Running());
    EXPECT_EQ(Ticks(running, 10), 0);
    stageClock.ResumeClock();
    EXPECT_TRUE(running.timer->Running());
    EXPECT_FALSE(completed.timer->Running());
    EXPECT_FALSE(stopped.timer->Running());
}

TEST_F(GlobalClockTest, PausedTimersKeepTheirProgressTowardTheNextTick) {
    stageClock.StartClock();
    TimerBase timer(regulator);
    timer.Start(1000);
    Events(18);
    stageClock.PauseClock();
    Events(40);
    // 18 events of 50 ms make 900; the 40 events during the pause add nothing.
    EXPECT_EQ(timer.CurrentTimeInDelay(), 900);
    stageClock.ResumeClock();
    // The third event brings the progress to 1050, past the period of 1000. A timer that had
    // started afresh would not tick here.
    EXPECT_EQ(Ticks(timer, 3), 1);
}

TEST_F(GlobalClockTest, ATimerStartedWhileTheClockIsPausedRunsUntilTheNextPause) {
    stageClock.StartClock();
    stageClock.PauseClock();
    TimerBase timer(regulator);
    timer.Start(100);
    EXPECT_EQ(Ticks(timer, 6), 2);
    // The pause did not stop this timer, so the resume has nothing to restart. The next pause is
    // the first one it takes part in.
    stageClock.ResumeClock();
    stageClock.PauseClock();
    EXPECT_FALSE(timer.timer->Running());
    stageClock.ResumeClock();
    EXPECT_TRUE(timer.timer->Running());
}

TEST_F(GlobalClockTest, ATimerNeverStartedDoesNotFollowTheClock) {
    stageClock.StartClock();
    TimerBase idle(regulator);
    testsupport::Recorder recorder;
    recorder.Listen(idle, {GlobalClockEvent::CLOCK_PAUSE, GlobalClockEvent::CLOCK_RESUME});
    stageClock.PauseClock();
    stageClock.ResumeClock();
    EXPECT_TRUE(recorder.heard.empty());

    // Start is what ties the timer to the clock; building it was not enough.
    idle.Start(100);
    stageClock.PauseClock();
    stageClock.ResumeClock();
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"clock_pause", "clock_resume"}));
}

TEST_F(GlobalClockTest, StartTwiceOnARunningTimerAppliesTheNewPeriodAndKeepsTheProgress) {
    stageClock.StartClock();
    TimerBase timer(regulator);
    timer.Start(1000);
    Events(10);
    timer.Start(600, 2);
    // The 10 events before the second Start are kept, and the new period is measured against them.
    EXPECT_EQ(timer.CurrentTimeInDelay(), 500);
    EXPECT_EQ(timer.BaseDelay(), 600);
    EXPECT_EQ(Ticks(timer, 3), 1);  // 650 > 600
    EXPECT_EQ(Ticks(timer, 40), 1);  // the second completes it
    EXPECT_FALSE(timer.timer->Running());
}

TEST_F(GlobalClockTest, EachTickSendsTimerBeforeItIsCounted) {
    std::vector<int> seen;
    stageClock.addEventListener(clock::TimerEvent::TIMER, [&](Event&) { seen.push_back(stageClock.TickCount()); });
    stageClock.StartClock();
    // Ticks fall at events 21, 41 and 61. The listener sees the count before each is added, so it
    // ends one behind the final 3.
    Events(61);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(stageClock.TickCount(), 3);
}

TEST_F(GlobalClockTest, AfterStopClockTheTicksGoOnButTheDaysStay) {
    int timerEvents = 0;
    stageClock.addEventListener(clock::TimerEvent::TIMER, [&](Event&) { ++timerEvents; });
    stageClock.StartClock();
    // Ticks at events 21, 41, 61 and 81. The next 80 events bring four more TIMER events, which no
    // longer raise the count, and four ticks at two a day are 2 days.
    Events(81);  // four ticks
    stageClock.StopClock();
    Events(80);
    EXPECT_EQ(timerEvents, 8);
    EXPECT_EQ(stageClock.TickCount(), 4);
    EXPECT_EQ(stageClock.Days(), 2);
}

TEST_F(GlobalClockTest, DaysAreTicksOverTheDaysRatio) {
    struct Case {
        int ticks;
        double ratio;
        double days;
    };
    // 1.6 ticks a day is the birthday stage's calendar.
    for (const Case c : {Case{7, 2, 3.5}, Case{10, 2, 5}, Case{10, 1.6, 6.25}, Case{0, 1.6, 0}, Case{365, 2, 182.5}}) {
        stageClock.SetTickCount(c.ticks);
        // Days are worked out from the current count and ratio, so a new ratio also applies to
        // ticks already counted.
        stageClock.DaysBaseRatio = c.ratio;
        EXPECT_DOUBLE_EQ(stageClock.Days(), c.days) << c.ticks << " ticks at " << c.ratio;
    }
}

TEST_F(GlobalClockTest, FastForwardSpeedsTheClockItselfUp) {
    GlobalClock fast(regulator);
    fast.SetFastFowardRatio(1.5);
    stageClock.StartClock();
    fast.StartClock();
    stage.clock = &stageClock;
    Events(400);  // 20 s of real time: ticks at the 21st event and every 20th after
    // 400 events are 20 000 ms. The 20th tick needs more than that, so both clocks stop at 19 with
    // 1000 ms carried.
    EXPECT_EQ(stageClock.TickCount(), 19);
    EXPECT_EQ(fast.TickCount(), 19);  // a clock that is not current runs at ratio 1
    stage.clock = &fast;
    // This clears the count but not the 1000 ms of progress, which is why the total below is 31
    // 000. The 31st tick would need more than that.
    fast.SetTickCount(0);
    stageClock.PauseClock();
    Events(400);  // 75 game ms per event: a tick about every 667 ms of real time
    EXPECT_EQ(fast.TickCount(), 30);  // 31 000 game ms with the 1000 it carried
}

TEST_F(GlobalClockTest, AListenerAddedDuringAResumeIsNotCalledForThatResume) {
    stageClock.StartClock();
    stageClock.PauseClock();
    int late = 0;
    stageClock.addEventListener(GlobalClockEvent::CLOCK_RESUME, [&](Event&) {
        // The listener is added while the event is being sent, and must wait for the next resume.
        stageClock.addEventListener(GlobalClockEvent::CLOCK_RESUME, [&](Event&) { ++late; });
    });
    stageClock.ResumeClock();
    EXPECT_EQ(late, 0);
}

TEST_F(GlobalClockTest, TimerBasePassesTheClockEventsOnWithTheirPayload) {
    stageClock.StartClock();
    TimerBase timer(regulator);
    timer.Start(1000);
    std::vector<std::string> heard;
    timer.addEventListener(GlobalClockEvent::CLOCK_RESUME, [&](Event& e) {
        heard.push_back(e.type() + (*std::any_cast<bool>(&static_cast<GlobalClockEvent&>(e).params) ? " reset" : ""));
    });
    stageClock.PauseClock();
    stageClock.ResumeClock(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"clock_resume reset"}));
}

TEST_F(GlobalClockTest, ATimerDisposedInsideItsOwnTickOrTheClocksPauseIsLeftAlone) {
    stageClock.StartClock();
    auto ticking = std::make_unique<TimerBase>(regulator);
    auto pausing = std::make_unique<TimerBase>(regulator);
    // Dispose drops the inner timer during its own tick but leaves the outer object, whereas the
    // listener below destroys the whole object while the clock is still sending its pause.
    ticking->timer->addEventListener(TimekeeperEvent::CHANGE, [&](Event&) { ticking->Dispose(); });
    pausing->addEventListener(GlobalClockEvent::CLOCK_PAUSE, [&](Event&) { pausing.reset(); });
    ticking->Start(100);
    pausing->Start(100);
    Events(5);
    EXPECT_EQ(ticking->timer, nullptr);
    stageClock.PauseClock();
    EXPECT_EQ(pausing, nullptr);
    stageClock.ResumeClock();
    ticking->Start(100);  // disposed for good
    ticking->Pause();
    ticking->Resume();
    // Nothing is expected after this; the test passes if calls on a disposed timer do no harm.
    Events(5);
}

TEST_F(GlobalClockTest, TimersOutliveTheirClockAndAClockOutlivesItsTimers) {
    auto shortClock = std::make_unique<GlobalClock>(regulator);
    stage.clock = shortClock.get();
    shortClock->StartClock();
    TimerBase timer(regulator);
    timer.Start(100);
    {
        TimerBase shortTimer(regulator);
        shortTimer.Start(100);
    }
    // The inner timer is gone by now, so the clock must no longer try to reach it.
    shortClock->PauseClock();
    // The current clock is cleared before it is destroyed, so that nothing started later finds a
    // dead one.
    stage.clock = nullptr;
    shortClock.reset();
    EXPECT_FALSE(timer.timer->Running());
    timer.Start(100);  // between stages: follows no clock
    EXPECT_EQ(Ticks(timer, 4), 1);
}

TEST_F(GlobalClockTest, ADisposedClockNoLongerRunsOrTicks) {
    int timerEvents = 0;
    stageClock.addEventListener(clock::TimerEvent::TIMER, [&](Event&) { ++timerEvents; });
    stageClock.StartClock();
    stageClock.Dispose();
    EXPECT_FALSE(stageClock.Running());
    stageClock.ResumeClock();
    // Long enough for four ticks if the clock were still running.
    Events(100);
    EXPECT_EQ(timerEvents, 0);
    EXPECT_FALSE(stageClock.Running());
}

}  // namespace
