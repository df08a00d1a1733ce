/*
 * Checks the single systems of a body: the rule that holds a dead system at zero, the beat whose
 * length follows health, and the reporting of popups. Regulator events drive the stage clock, the
 * clock governs the systems' timers, and the beats come out as events that the tests count. A body
 * attaches itself to the stage's clock when it is made, so the clock must be on the stage before
 * that and be started afterwards. The popup tests write events and popup calls into one log, which
 * makes their relative order visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "anatomy/Anatomy.hpp"
#include "anatomy/AnatomyEvent.hpp"
#include "anatomy/SystemBase.hpp"
#include "anatomy/SystemPopup.hpp"
#include "clock/GlobalClock.hpp"
#include "clock/GlobalClockEvent.hpp"
#include "events/AnatomyPopupEvent.hpp"
#include "support/GameTime.hpp"

using namespace tavorin;
using anatomy::Anatomy;
using anatomy::AnatomyEvent;
using anatomy::SystemBase;
using events::AnatomyPopupEvent;
using platform::core::Event;

namespace {

class BodyTest : public testsupport::GameTimeTest {
protected:
    BodyTest() {
        stage.clock = &stageClock;
        // A plain Anatomy member would be constructed before the line above ran and would miss
        // this clock; the pointer delays it until the clock is set.
        body = std::make_unique<Anatomy>(regulator, stage);
    }

    SystemBase& System(const std::string& name) { return *body->GetSystemByName(name); }

    // The event numbers, from now, at which the system beats, and the beat lengths it reports.
    struct Beats {
        std::vector<int> at;
        std::vector<double> rates;
    };
    Beats Listen(SystemBase& system, int events) {
        Beats beats;
        // The loop below counts with this same n, which the listener holds by reference, so a beat
        // is recorded under the number of the event that caused it.
        int n = 0;
        auto id = system.addEventListener(AnatomyEvent::SYSTEM_RATE_UPDATE, [&](Event& e) {
            beats.at.push_back(n);
            beats.rates.push_back(static_cast<AnatomyEvent&>(e).params->systemRate);
        });
        for (n = 1; n <= events; ++n) Events(1);
        // The listener refers to locals of this function and must be gone before they are.
        system.removeEventListener(id);
        return beats;
    }

    clock::GlobalClock stageClock{regulator};
    // Declared after stageClock and so destroyed before it: the clock outlives the systems
    // attached to it.
    std::unique_ptr<Anatomy> body;
};

TEST_F(BodyTest, HealthLatchesDeathAtZeroOrBelowAndOnlyTheRecoverySequenceLetsValuesThrough) {
    struct Case {
        const char* what;
        std::vector<double> sets;
        bool recovery;
        double expected;
    };
    const std::vector<Case> cases{
        {"killed at 0, later healing dropped", {0, 50}, false, 0},
        {"below 0 is held at 0", {-3}, false, 0},
        {"killed, then more damage", {-3, -8}, false, 0},
        {"above 100 is stored; only the damage rule clamps", {130}, false, 130},
        {"a small positive value is alive", {0.001, 40}, false, 40},
        {"recovery heals a dead system", {0, 15}, true, 15},
        {"recovery lets a negative value through", {0, -5}, true, -5},
    };
    for (const Case& c : cases) {
        stage.inRecovery = false;
        // Death lasts as long as the body does, so each case needs its own. The first value is set
        // outside recovery, which lets a leading 0 or -3 really kill; only later values are set
        // under the case's flag.
        Anatomy fresh(regulator, stage);
        SystemBase& system = *fresh.Muscular();
        system.SetHealth(c.sets.front());
        stage.inRecovery = c.recovery;
        for (size_t i = 1; i < c.sets.size(); ++i) system.SetHealth(c.sets[i]);
        EXPECT_DOUBLE_EQ(system.Health(), c.expected) << c.what;
    }
}

// The period is the timer's whole number and the beat is the length reported in the event. The
// fraction is cut, not rounded: 666.67 becomes 666.
struct RateCase {
    std::string system;
    double health;
    int period;
    double beat;
};

class SystemRateTest : public BodyTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(SystemRateTest, ABeatTimesTheNextOneFromTheHealthAtThatBeat) {
    const RateCase& c = GetParam();
    stage.inRecovery = true;  // lets the health above 100 through unchanged on every system
    SystemBase& system = System(c.system);
    system.SetHealth(c.health);
    stageClock.StartClock();
    // One event is 50 ms, so 100 events make 5000 ms, enough for the slowest first beat, which is
    // due at 4000.
    const Beats beats = Listen(system, 100);
    ASSERT_FALSE(beats.rates.empty());
    EXPECT_NEAR(beats.rates.front(), c.beat, 0.005);
    EXPECT_EQ(system.timer->getTickFrequency(), c.period);
}

// The circulatory rows fit 60000 / (180 - 1.2 x health): 75 gives 60000 / 90 = 666.67. The
// respiratory rows fit 60000 / (120 - 1.05 x health), with health above 100 counted as 100, so 115
// still gives 4000. The other rows stay at 1000 whatever the health.
INSTANTIATE_TEST_SUITE_P(
    Systems, SystemRateTest,
    ::testing::Values(RateCase{"Circulatory", 100, 1000, 1000}, RateCase{"Circulatory", 75, 666, 666.67},
                      RateCase{"Circulatory", 50, 500, 500}, RateCase{"Circulatory", 10, 357, 357.14},
                      RateCase{"Circulatory", 0, 333, 333.33}, RateCase{"Respiratory", 100, 4000, 4000},
                      RateCase{"Respiratory", 75, 1454, 1454.55}, RateCase{"Respiratory", 50, 888, 888.89},
                      RateCase{"Respiratory", 10, 547, 547.95}, RateCase{"Respiratory", 0, 500, 500},
                      RateCase{"Respiratory", 115, 4000, 4000}, RateCase{"Digestive", 10, 1000, 1000},
                      RateCase{"Immune", 0, 1000, 1000}, RateCase{"Renal", 130, 1000, 1000}),
    [](const auto& info) {
        // Test names may not contain a dot, so the health is cast to int first; each pair of
        // system and health must be unique.
        return info.param.system + "At" + std::to_string(static_cast<int>(info.param.health));
    });

TEST_F(BodyTest, SystemsBeatOnlyOnceTheClockStartsAndFirstAfterOnePeriod) {
    SystemBase& heart = *body->Circulatory();
    SystemBase& lungs = *body->Respiratory();
    EXPECT_TRUE(Listen(heart, 100).at.empty());
    stageClock.StartClock();
    std::vector<int> breaths;
    lungs.addEventListener(AnatomyEvent::SYSTEM_RATE_UPDATE, [&](Event&) { breaths.push_back(1); });
    // The elapsed time has to exceed the due time: 20 events make exactly 1000 and are not enough,
    // the 21st makes 1050. Later beats are due 1000 apart, hence 41, 61 and 81.
    EXPECT_EQ(Listen(heart, 81).at, (std::vector<int>{21, 41, 61, 81}));
    EXPECT_EQ(breaths.size(), 1u);  // 4050 > 4000 at the 81st event

    Anatomy late(regulator, stage);  // made after its clock started: it never beats
    EXPECT_TRUE(Listen(*late.Circulatory(), 100).at.empty());
}

TEST_F(BodyTest, AHealthChangeShowsFromTheNextBeatOn) {
    SystemBase& heart = *body->Circulatory();
    stageClock.StartClock();
    Events(21);  // first beat, timed at full health
    heart.SetHealth(50);
    const Beats beats = Listen(heart, 30);
    // The beat due at 2000 was timed at full health and comes at event 41, 20 from here. It reads
    // the health of 50 and sets the next one 500 later, 10 events on. Both report 500, because the
    // event carries the length of the beat to come.
    EXPECT_EQ(beats.at, (std::vector<int>{20, 30}));
    EXPECT_EQ(beats.rates, (std::vector<double>{500, 500}));
}

TEST_F(BodyTest, SystemsFollowTheClocksPauseAndPassItOn) {
    SystemBase& heart = *body->Circulatory();
    testsupport::Recorder recorder;
    recorder.Listen(heart, {clock::GlobalClockEvent::CLOCK_PAUSE, clock::GlobalClockEvent::CLOCK_RESUME});
    stageClock.StartClock();
    Events(10);
    stageClock.PauseClock();
    EXPECT_TRUE(Listen(heart, 100).at.empty());
    stageClock.ResumeClock();
    // Progress from before the pause is kept: 10 + 11 = 21, the usual first beat.
    EXPECT_EQ(Listen(heart, 11).at, (std::vector<int>{11}));
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"clock_pause", "clock_resume"}));
}

TEST_F(BodyTest, SystemOrdersAndNames) {
    std::vector<std::string> owned;
    for (const SystemBase* system : body->AllSystem()) owned.push_back(system->SystemName());
    // Code that indexes into AllSystem depends on this order of ownership, which differs from the
    // alphabetical list of Systems().
    EXPECT_EQ(owned, (std::vector<std::string>{"Circulatory", "Digestive", "Muscular", "Nervous", "Respiratory",
                                               "Skeletal", "Immune", "Renal"}));
    EXPECT_EQ(Anatomy::Systems(), (std::vector<std::string>{"Circulatory", "Digestive", "Immune", "Muscular",
                                                            "Nervous", "Renal", "Respiratory", "Skeletal"}));
    EXPECT_EQ(body->GetSystemByName("Circulatory"), body->Circulatory());
    EXPECT_EQ(body->GetSystemByName("circulatory"), nullptr);
    EXPECT_EQ(body->GetSystemByName(""), nullptr);
}

// A popup that logs what its system does to it into the same log as the events.
class FakePopup final : public anatomy::SystemPopup {
public:
    // Keeps a reference, so the log must outlive the popup.
    explicit FakePopup(std::vector<std::string>& log) : log_(log) {}
    void Stop() override { log_.push_back("stop"); }
    void Dispose() override { log_.push_back("dispose"); }

private:
    std::vector<std::string>& log_;
};

class PopupTest : public BodyTest {
protected:
    PopupTest() {
        auto format = [this](const char* where) {
            return [this, where](Event& e) {
                const auto& popupEvent = static_cast<AnatomyPopupEvent&>(e);
                std::string line = std::string(where) + " " + e.type() + (popupEvent.clicked ? " clicked" : "");
                // Marks an event whose params is not the fixture's popup, either because it was
                // cleared or because the event concerns another popup.
                if (popupEvent.params != &popup) line += " (no popup)";
                return line;
            };
        };
        const std::vector<std::string> types{AnatomyPopupEvent::POPUP_CREATED, AnatomyPopupEvent::POPUP_CLICKED,
                                             AnatomyPopupEvent::POPUP_DISMISS};
        bodyRecorder.Listen(*body, types, format("body"));
        systemRecorder.Listen(System("Nervous"), types, format("system"));
    }

    std::vector<std::string>& Log() { return systemRecorder.heard; }

    testsupport::Recorder systemRecorder;
    testsupport::Recorder bodyRecorder;
    // Has to follow systemRecorder, whose log it binds to while the members are initialised.
    FakePopup popup{systemRecorder.heard};
};

TEST_F(PopupTest, ATappedPopupIsReportedClickedThenDismissedAndTheBodyRelaysTheTap) {
    SystemBase& nerves = System("Nervous");
    std::vector<std::string> relayed;
    // Copies the system's log at the moment the body passes the tap on, to show what had happened
    // by then.
    body->addEventListener(AnatomyPopupEvent::POPUP_CLICKED, [&](Event&) { relayed = Log(); });
    nerves.AddPopup(&popup);
    EXPECT_EQ(nerves.PopupList().size(), 1u);
    nerves.RemovePopup(&popup, true);
    EXPECT_TRUE(nerves.PopupList().empty());
    // The body hears the tap first and clears the system's event's popup after relaying it.
    EXPECT_EQ(bodyRecorder.heard, (std::vector<std::string>{"body popup_clicked"}));
    EXPECT_EQ(relayed, (std::vector<std::string>{"system popup_created", "stop"}));
    // The dismissal is a separate event that still carries the popup, and dispose comes after it,
    // so listeners can still use the popup.
    EXPECT_EQ(Log(), (std::vector<std::string>{"system popup_created", "stop", "system popup_clicked clicked (no popup)",
                                               "system popup_dismiss clicked", "dispose"}));
}

TEST_F(PopupTest, AnUntappedPopupIsOnlyDismissed) {
    SystemBase& nerves = System("Nervous");
    nerves.AddPopup(&popup);
    nerves.RemovePopup(&popup, false);
    EXPECT_EQ(Log(), (std::vector<std::string>{"system popup_created", "stop", "system popup_dismiss", "dispose"}));
    // The body's recorder listens for all three types, so an empty log means that creation and
    // dismissal are not passed on.
    EXPECT_TRUE(bodyRecorder.heard.empty());
}

TEST_F(PopupTest, RemovingAPopupThatIsNotOnTheSystemStillStopsReportsAndDisposesIt) {
    SystemBase& nerves = System("Nervous");
    std::vector<std::string> otherLog;
    FakePopup other(otherLog);
    nerves.AddPopup(&other);
    nerves.RemovePopup(&popup, false);
    EXPECT_EQ(nerves.PopupList(), (std::vector<anatomy::SystemPopup*>{&other}));
    // The first entry says no popup because that event concerns the other one, not because its
    // params was cleared.
    EXPECT_EQ(Log(), (std::vector<std::string>{"system popup_created (no popup)", "stop", "system popup_dismiss", "dispose"}));
}

TEST_F(BodyTest, ADisposedBodyDropsItsSystemsAndTheClockNoLongerReachesThem) {
    stageClock.StartClock();
    body->Dispose();
    EXPECT_EQ(body->Circulatory(), nullptr);
    EXPECT_TRUE(body->AllSystem().empty());
    EXPECT_EQ(body->GetSystemByName("Renal"), nullptr);
    // If the clock still held the systems' listeners, these calls would reach systems that are
    // gone. Destroying the body after Dispose must work as well.
    stageClock.PauseClock();
    stageClock.ResumeClock();
    Events(100);
    body.reset();
}

TEST_F(BodyTest, ABodyMadeWithNoStageCurrentNeverBeats) {
    stage.clock = nullptr;
    Anatomy loose(regulator, stage);
    // Too late for this body, whose systems looked for a clock when they were made. The health
    // rule needs no clock, so -1 still ends at 0.
    stage.clock = &stageClock;
    stageClock.StartClock();
    EXPECT_TRUE(Listen(*loose.Circulatory(), 100).at.empty());
    loose.Circulatory()->SetHealth(-1);
    EXPECT_EQ(loose.Circulatory()->Health(), 0);
}

}  // namespace
