/*
 * Runs health conditions made from XML rows under simulated game time and checks what they send
 * from their start to their completion, stop, restoring or disposal. Catalogue turns rows into a
 * dictionary, Own clones one condition, listens to it, applies its points to a body and starts it,
 * and Run steps the regulator while counting events. What happens is written to one shared list as
 * text with the event number, and Heard hands that list out and empties it. The tests start the
 * stage clock before they own a condition, so that its period has running time to count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "anatomy/Anatomy.hpp"
#include "anatomy/AnatomyEvent.hpp"
#include "anatomy/AnatomyHandler.hpp"
#include "anatomy/AnatomyPoints.hpp"
#include "healthconditions/ConditionsFixture.hpp"
#include "healthconditions/HealthCondition.hpp"
#include "healthconditions/HealthConditionDictionary.hpp"
#include "healthconditions/HealthConditionRegistry.hpp"

using namespace tavorin;
using anatomy::AnatomyEvent;
using anatomy::AnatomyPoints;
using healthconditions::HealthCondition;
using healthconditions::HealthConditionBase;
using healthconditions::HealthConditionContext;
using healthconditions::HealthConditionDictionary;
using healthconditions::HealthConditionRegistry;
using platform::core::Event;
using testsupport::All;
using testsupport::TraceLines;

namespace {

// An effect of its own that notes, when the condition starts, whether its timer already runs.
class NotedEffect : public HealthCondition {
public:
    NotedEffect(pugi::xml_node element, const HealthConditionContext& context, std::vector<std::string>& notes)
        : HealthCondition(element, context), notes_(notes) {}

protected:
    void InitEvent() override {
        // The timer is read without a null check, also for a condition whose repeat count is
        // negative: such a condition has a timer object that stays idle.
        notes_.push_back(std::string("effect, timer ") + (timer->Running() ? "running" : "idle"));
    }

private:
    // The fixture's own list, so that the effect's note falls in order among the updates and
    // completions.
    std::vector<std::string>& notes_;
};

// A run with a catalogue, a body and the damage rule. Own() does what the condition manager does
// with a condition it activates: it clones it, forwards the clone's points to the damage rule,
// sends the initial points and starts it. What the clone sends is noted with the regulator
// event it came at.
class ConditionLifeTest : public testsupport::ConditionsTest {
protected:
    // Rows with the id Recovery.Noted become NotedEffect objects, because classes are looked up by
    // the id without its dots. Other ids give plain conditions.
    void Catalogue(const std::string& rows) {
        Load(document, rows);
        HealthConditionRegistry classes;
        classes.Register("RecoveryNoted", [this](pugi::xml_node element, const HealthConditionContext& c) {
            return std::make_unique<NotedEffect>(element, c, notes);
        });
        catalogue = std::make_unique<HealthConditionDictionary>(document, context, classes);
    }

    // The clone replaces the condition owned before, which is destroyed by the assignment, so a
    // test follows one condition at a time. The returned reference is good until the next call or
    // until owned is reset.
    HealthCondition& Own(const HealthConditionBase& bought) {
        owned = bought.Clone();
        HealthCondition& condition = *owned;
        condition.addEventListener(AnatomyEvent::HEALTHCONDITION_UPDATE, [this, &condition](Event& e) {
            const auto& params = *static_cast<AnatomyEvent&>(e).params;
            EXPECT_EQ(params.condition, &condition);
            // The points go through the damage rule with the boosters of the moment, so a test may
            // change them between two updates.
            handler.UpdateAnatomySystems(params.anatomyPoints, params.condition->Type(), boosters);
            notes.push_back("update@" + std::to_string(event));
        });
        condition.addEventListener(AnatomyEvent::HEALTHCONDITION_COMPLETED,
                                   [this](Event&) { notes.push_back("completed@" + std::to_string(event)); });
        // The listeners are in place by now because this call sends its update at once. It comes
        // before Init, which runs the condition's own effect; swapping the two would change the
        // order of the notes.
        condition.SetInitialAnatomyPoints();
        condition.Init();
        return condition;
    }

    void Run(int events) {
        for (int i = 0; i < events; ++i) {
            // Counted up before the event is delivered, so that a note written during the event
            // carries that event's number.
            ++event;
            Events(1);
        }
    }

    // Takes the notes and leaves an empty list, so that each check covers just what came since the
    // last one. Calling it without using the result discards the notes so far.
    std::vector<std::string> Heard() { return std::exchange(notes, {}); }

    // Conditions keep their element of this document and read it again when they are cloned, so it
    // is declared first and outlives the catalogue and the owned condition.
    pugi::xml_document document;
    std::unique_ptr<HealthConditionDictionary> catalogue;
    anatomy::Anatomy body{regulator, stage};
    anatomy::AnatomyHandler handler{body, stage};
    AnatomyPoints boosters = All(1);
    std::unique_ptr<HealthCondition> owned;
    std::vector<std::string> notes;
    // Not reset when another condition is owned: the numbers in the notes count from the start of
    // the test.
    int event = 0;
};

using Notes = std::vector<std::string>;

// Five points at the start and one at each of three ticks, two seconds apart.
const std::string STROKE = R"(<condition id="Stroke" type="1" cost="9" repeatCount="3" updateInterval="2000" )"
                           R"(initCirculatory="-5" repeatCirculatory="-1"/>)";

TEST_F(ConditionLifeTest, ACountedConditionSendsItsInitialPointsThenEveryPeriodAndCompletesAfterItsLastTick) {
    Catalogue(STROKE);
    stageClock.StartClock();
    boosters.Circulatory = 1.5;  // the damage rule weighs every update of a disease
    HealthCondition& stroke = Own(*catalogue->FindById("Stroke"));
    EXPECT_EQ(Heard(), Notes{"update@0"});
    // The initial -5 weighed by 1.5 takes 7.5 off 100. The three ticks further down take 1.5 each,
    // which leaves 88.
    EXPECT_DOUBLE_EQ(body.Circulatory()->Health(), 92.5);

    // A 2000 ms period from an empty accumulator passes at the 41st event of 50 ms, then every 40th.
    Run(400);
    EXPECT_EQ(Heard(), (Notes{"update@41", "update@81", "update@121", "completed@121"}));
    EXPECT_DOUBLE_EQ(body.Circulatory()->Health(), 88);
    EXPECT_EQ(stroke.TickCount(), 3);
    EXPECT_FALSE(stroke.timer->Running());

    // Completed means stopped for good: the clock's resume leaves it stopped.
    stageClock.PauseClock();
    stageClock.ResumeClock();
    Run(200);
    EXPECT_EQ(Heard(), Notes{});
}

TEST_F(ConditionLifeTest, ThePeriodCountsOnlyRunningClockTime) {
    Catalogue(STROKE);
    stageClock.StartClock();
    Own(*catalogue->FindById("Stroke"));
    Heard();
    Run(41);
    EXPECT_EQ(Heard(), Notes{"update@41"});
    // The tick at event 41 left 50 ms in the accumulator, and the pause keeps them. After 200
    // paused events, 40 running ones reach 2050, so the next tick falls on 41 + 200 + 40 = 281.
    stageClock.PauseClock();
    Run(200);  // ten seconds of paused clock
    EXPECT_EQ(Heard(), Notes{});
    stageClock.ResumeClock();
    Run(40);
    EXPECT_EQ(Heard(), Notes{"update@281"});
}

TEST_F(ConditionLifeTest, RepeatCountZeroTicksUntilStoppedAndANegativeOneNeverTicks) {
    Catalogue(R"(<condition id="Hypertension" type="1" repeatCount="0" updateInterval="1000" repeatRenal="-1"/>)"
              R"(<condition id="Recovery.Noted" type="4" repeatCount="-1" updateInterval="1000" initRenal="-4" )"
              R"(repeatRenal="-50"/>)");
    stageClock.StartClock();
    HealthCondition& hypertension = Own(*catalogue->FindById("Hypertension"));
    Run(1000);
    EXPECT_EQ(hypertension.TickCount(), 49) << "a tick at the 21st event, then every 20th";
    const Notes heard = Heard();
    // The 49 ticks and the update from the start, which is sent although the row gives no initial
    // points. The last tick falls on 21 + 48 * 20 = 981.
    EXPECT_EQ(heard.size(), 50u);
    EXPECT_EQ(heard.back(), "update@981");

    // No timer at all: the initial points arrive, the own effect runs, and nothing follows.
    body.Renal()->SetHealth(100);
    HealthCondition& noted = Own(*catalogue->FindById("Recovery.Noted"));
    EXPECT_EQ(Heard(), (Notes{"update@1000", "effect, timer idle"}));
    EXPECT_DOUBLE_EQ(body.Renal()->Health(), 96);
    Run(1000);
    stageClock.PauseClock();
    stageClock.ResumeClock();
    Run(100);
    EXPECT_EQ(Heard(), Notes{});
    EXPECT_EQ(noted.TickCount(), 0);

    // Only StopCondition ends it.
    noted.StopCondition();
    EXPECT_EQ(Heard(), Notes{"completed@2100"});
}

TEST_F(ConditionLifeTest, StopConditionEndsARunningConditionForGoodAndReportsEveryTime) {
    Catalogue(STROKE);
    stageClock.StartClock();
    HealthCondition& stroke = Own(*catalogue->FindById("Stroke"));
    Run(41);
    Heard();
    stroke.StopCondition();
    EXPECT_EQ(Heard(), Notes{"completed@41"});
    Run(200);
    stageClock.PauseClock();
    stageClock.ResumeClock();
    Run(200);
    EXPECT_EQ(Heard(), Notes{});
    // The one tick made at event 41 stays counted; stopping does not clear it.
    EXPECT_EQ(stroke.TickCount(), 1);
    stroke.StopCondition();
    EXPECT_EQ(Heard(), Notes{"completed@441"}) << "reported again, as every stop is";
}

TEST_F(ConditionLifeTest, AConditionsOwnEffectRunsAfterItsInitialPointsWithItsTimerStarted) {
    Catalogue(R"(<condition id="Recovery.Noted" type="4" repeatCount="2" updateInterval="1000" initNervous="-1"/>)");
    stageClock.StartClock();
    HealthConditionBase* catalogued = catalogue->FindById("Recovery.Noted");
    HealthCondition& owned = Own(*catalogued);
    EXPECT_NE(dynamic_cast<NotedEffect*>(&owned), nullptr) << "a clone keeps the class";
    EXPECT_EQ(Heard(), (Notes{"update@0", "effect, timer running"}));
    // The same id made by CreateById is plain: its copies show no effect.
    Own(*catalogue->CreateById("Recovery.Noted"));
    EXPECT_EQ(Heard(), Notes{"update@0"});
}

TEST_F(ConditionLifeTest, AClonesIsReadAgainFromTheElementWithNothingOfTheOriginalsState) {
    texts.texts["Condition.Name.Stroke"] = "Stroke";
    Catalogue(STROKE);
    HealthConditionBase& catalogued = *catalogue->FindById("Stroke");
    // The catalogue object is changed in three ways that must not reach the clone: it takes cost
    // 9, -1 per tick and a count of 0 from the element.
    catalogued.SetCost(4);
    catalogued.IncrementalAnatomyPoints().Circulatory = -3;
    catalogued.SetTickCount(2);  // a tick count alone is no saved progress
    texts.texts["Condition.Name.Stroke"] = "Schlaganfall";  // the player switched the language

    const std::unique_ptr<HealthCondition> clone = catalogued.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Id(), "Stroke");
    EXPECT_EQ(clone->Cost(), 9);
    EXPECT_EQ(clone->IncrementalAnatomyPoints().Circulatory, -1);
    EXPECT_EQ(clone->TickCount(), 0);
    EXPECT_EQ(clone->DisplayName(), "Schlaganfall");
    EXPECT_EQ(catalogued.DisplayName(), "Stroke") << "texts are read once, when a condition is made";
    ASSERT_NE(clone->timer, nullptr);
    EXPECT_FALSE(clone->timer->Running());
    EXPECT_NE(clone->timer.get(), catalogued.timer.get());
}

TEST_F(ConditionLifeTest, ARestoredConditionGoesOnWithTheTicksItHadLeftAndNoInitialPointsAgain) {
    // A saved disease had done 5 of its 10 ticks when the run was saved.
    Catalogue(R"(<condition id="Flu" type="1" repeatCount="10" updateInterval="1000" initDigestive="-5" )"
              R"(repeatDigestive="-1"/>)");
    body.Digestive()->SetHealth(80);
    const std::unique_ptr<HealthCondition> restored = catalogue->CreateById("Flu");
    // Unlike SetTickCount, this marks the condition as restored, and the mark and the count pass
    // to the clone made in Own.
    restored->RestoreTickCount(5);
    stageClock.StartClock();
    HealthCondition& flu = Own(*restored);
    EXPECT_EQ(Heard(), Notes{}) << "the saved healths hold its initial points already";
    EXPECT_EQ(flu.TickCount(), 5);
    // Ten ticks less the five already done. TickCount goes on from 5 to 10 while the timer counts
    // just its own five, at events 21, 41, 61, 81 and 101.
    EXPECT_DOUBLE_EQ(flu.timer->repeatCount, 5);
    Run(400);
    EXPECT_EQ(flu.TickCount(), 10);
    EXPECT_DOUBLE_EQ(body.Digestive()->Health(), 75) << "the five ticks it had left";
    EXPECT_EQ(Heard().back(), "completed@101");
}

TEST_F(ConditionLifeTest, ARestoredConditionThatNeverCompletesKeepsItsCountAndTicksOn) {
    Catalogue(R"(<condition id="Hypertension" type="1" repeatCount="0" updateInterval="1000" initRenal="-9" )"
              R"(repeatRenal="-1"/>)");
    const std::unique_ptr<HealthCondition> restored = catalogue->CreateById("Hypertension");
    // Zero is a saved count too: the initial -9 is not sent again, and two ticks of -1 leave 98.
    restored->RestoreTickCount(0);  // saved between its start and its first tick
    stageClock.StartClock();
    HealthCondition& hypertension = Own(*restored);
    Run(41);
    EXPECT_EQ(Heard(), (Notes{"update@21", "update@41"}));
    EXPECT_EQ(hypertension.TickCount(), 2);
    EXPECT_DOUBLE_EQ(body.Renal()->Health(), 98);
}

TEST_F(ConditionLifeTest, ANegativeSavedCountIsAPurchaseThatHadNotStartedAndStartsAsANewOne) {
    Catalogue(STROKE);
    const std::unique_ptr<HealthCondition> restored = catalogue->CreateById("Stroke");
    restored->SetTickCount(2);
    // A negative count also clears the count of 2 set before it, so the clone makes its full three
    // ticks after its initial points.
    restored->RestoreTickCount(-1);
    EXPECT_FALSE(restored->IsRestored());
    EXPECT_EQ(restored->TickCount(), 0);
    stageClock.StartClock();
    HealthCondition& stroke = Own(*restored);
    Run(200);
    EXPECT_EQ(Heard(), (Notes{"update@0", "update@41", "update@81", "update@121", "completed@121"}));
    EXPECT_EQ(stroke.TickCount(), 3);
}

TEST_F(ConditionLifeTest, ARestoredConditionWithNoTicksLeftEndsAtOnceWithoutItsOwnEffect) {
    Catalogue(R"(<condition id="Recovery.Noted" type="4" repeatCount="2" updateInterval="1000" initNervous="-1"/>)");
    HealthConditionBase& catalogued = *catalogue->FindById("Recovery.Noted");
    catalogued.RestoreTickCount(2);  // only a damaged save holds this among the running conditions
    stageClock.StartClock();
    // Made before Own, because the one line expected is written while the condition starts.
    // Neither initial points nor the effect's note appear, just the completion.
    const TraceLines trace;
    HealthCondition& noted = Own(catalogued);
    EXPECT_EQ(Heard(), Notes{"completed@0"});
    EXPECT_EQ(trace.lines.size(), 1u);
    EXPECT_FALSE(noted.timer->Running());
    Run(100);
    EXPECT_EQ(Heard(), Notes{});
}

TEST_F(ConditionLifeTest, CumulativePointsCountTheTicksThatFitWithTheirFractionCappedByAPositiveRepeatCount) {
    struct Case {
        int repeatCount;
        int interval;
        int length;
        double ticks;
    };
    // The ticks are length / interval with their fraction, cut to a positive repeat count: 365000
    // / 1000 is 365, cut to 10 in the second row, which gives -2 - 0.5 * 10 = -7 for Circulatory.
    // Zero and negative repeat counts do not cap. Without a positive interval there is nothing to
    // divide by, so a positive repeat count is taken as it is (5) and otherwise no tick counts.
    const std::vector<Case> cases{
        {0, 1000, 365000, 365},  {10, 1000, 365000, 10},   {0, 3000, 365000, 365000.0 / 3000},
        {-1, 1000, 365000, 365}, {400, 1000, 365000, 365}, {0, 2000, 1000, 0.5},
        {0, 1000, 0, 0},         {5, 0, 365000, 5},        {0, 0, 365000, 0},
        {-1, -1000, 365000, 0},
    };
    for (const Case& c : cases) {
        const TraceLines quiet;  // the rows without a period are traced
        pugi::xml_document doc;
        Load(doc, "<condition id=\"Flu\" type=\"1\" repeatCount=\"" + std::to_string(c.repeatCount) +
                      "\" updateInterval=\"" + std::to_string(c.interval) +
                      "\" initCirculatory=\"-2\" repeatCirculatory=\"-0.5\" repeatRenal=\"0.25\"/>");
        const HealthConditionDictionary run(doc, context);
        HealthConditionBase& flu = *run.FindById("Flu");
        const AnatomyPoints total = flu.GetCulmulativeAnatomyPoints(c.length);
        const std::string what = "repeat " + std::to_string(c.repeatCount) + ", interval " +
                                 std::to_string(c.interval) + ", over " + std::to_string(c.length);
        EXPECT_NEAR(total.Circulatory, -2 - 0.5 * c.ticks, 1e-9) << what;
        EXPECT_NEAR(total.Renal, 0.25 * c.ticks, 1e-9) << what;
        EXPECT_EQ(total.Immune, 0) << what;
        // The total is worked out, not played through: the timer is never started for it.
        EXPECT_FALSE(flu.timer->Running()) << what;
    }
}

TEST_F(ConditionLifeTest, CumulativePointsFollowAStageScriptsChangeOfThePerTickPoints) {
    Catalogue(STROKE);
    HealthConditionBase& stroke = *catalogue->FindById("Stroke");
    stroke.IncrementalAnatomyPoints().Circulatory *= 0.5;
    // All three ticks fit into the span, now at half strength: -5 + 3 * -0.5 = -6.5. The initial
    // points keep their value.
    EXPECT_DOUBLE_EQ(stroke.GetCulmulativeAnatomyPoints(HealthConditionDictionary::SCALAR_DELAY).Circulatory, -6.5);
}

TEST_F(ConditionLifeTest, AConditionDestroyedInsideItsOwnEventsIsNeverTouchedAgain) {
    Catalogue(STROKE + R"(<condition id="Cold" type="1" repeatCount="0" updateInterval="1000"/>)");
    stageClock.StartClock();
    // The owner drops the condition as soon as it completes, from inside that report.
    Own(*catalogue->FindById("Stroke")).addEventListener(AnatomyEvent::HEALTHCONDITION_COMPLETED, [this](Event&) {
        owned.reset();
    });
    Run(200);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(Heard().back(), "completed@121");

    // And at a tick, from inside the update.
    Own(*catalogue->FindById("Cold")).addEventListener(AnatomyEvent::HEALTHCONDITION_UPDATE, [this](Event&) {
        owned.reset();
    });
    Run(100);
    EXPECT_EQ(owned, nullptr);
    stageClock.PauseClock();
    stageClock.ResumeClock();
    Run(100);
    EXPECT_EQ(Heard(), (Notes{"update@200", "update@221"}));
}

TEST_F(ConditionLifeTest, ADisposedConditionNeitherTicksNorClones) {
    Catalogue(STROKE);
    stageClock.StartClock();
    HealthCondition& stroke = Own(*catalogue->FindById("Stroke"));
    Heard();
    // Sends no completion, and afterwards the timer is gone and a clone comes back null with one
    // trace line. Init then does nothing that can be heard, while StopCondition still reports a
    // completion.
    stroke.Dispose();
    Run(200);
    stageClock.PauseClock();
    stageClock.ResumeClock();
    EXPECT_EQ(Heard(), Notes{});
    EXPECT_EQ(stroke.timer, nullptr);
    TraceLines trace;
    EXPECT_EQ(stroke.Clone(), nullptr);
    EXPECT_EQ(trace.lines.size(), 1u);
    stroke.Init();
    stroke.StopCondition();
    EXPECT_EQ(Heard(), Notes{"completed@200"});
}

}  // namespace
