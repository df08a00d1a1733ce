/*
 * Plays runs with health conditions, stores them through State::Save, starts anew from the store
 * and checks that the continued run matches the saved one. Saving copies the live run into the
 * current stage record and encodes it. Continuing goes the other way: the record is loaded, a new
 * run is built and restored from it, and the caller then starts the clock. The record in
 * StageManager and the stage pointer in root are shared by these steps, so both must belong to the
 * run in play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "StateFixture.hpp"
#include "anatomy/AnatomyPoints.hpp"
#include "healthconditions/ConditionsFixture.hpp"
#include "healthconditions/HealthConditionDictionary.hpp"
#include "stages/StageInfo.hpp"
#include "support/ConditionRun.hpp"

using namespace tavorin;
using app::State;
using healthconditions::HealthConditionDictionary;
using stages::HealthConditionSave;
using stages::StageInfo;
using stages::StageManager;
using testsupport::ConditionRun;

namespace {

// A disease half through its ten ticks at the save, one that never ends, a risk factor that
// multiplies both, and one that ends before the save.
const std::string ROWS =
    R"(<condition id="Flu" type="1" repeatCount="10" updateInterval="1000" initDigestive="-5" repeatDigestive="-1"/>)"
    R"(<condition id="Hypertension" type="1" repeatCount="0" updateInterval="1000" initCirculatory="-3" )"
    R"(repeatCirculatory="-0.5"/>)"
    R"(<condition id="Booster.Smoker" type="3" repeatCount="0" updateInterval="1000" repeatCirculatory="0.1" )"
    R"(repeatDigestive="0.2"/>)"
    R"(<condition id="Cold" type="1" repeatCount="3" updateInterval="1000" initRespiratory="-2" repeatRespiratory="-1"/>)"
    R"(<condition id="Stroke" type="1" repeatCount="4" updateInterval="1000" initCirculatory="-6" )"
    R"(repeatCirculatory="-2"/>)";

// What a run is at one moment, as the player could tell.
struct Moment {
    // In the order of AllSystem, so index 0 is Circulatory.
    std::vector<double> healths;
    int ticks = 0;
    std::vector<std::string> running;  // id:ticks done:ticks left
    std::vector<std::string> past;     // id:ticks done
    anatomy::AnatomyPoints boosters;

    static Moment Of(const ConditionRun& run) {
        Moment moment;
        for (const auto* system : run.body.AllSystem()) moment.healths.push_back(system->Health());
        moment.ticks = run.clock.TickCount();
        for (const auto& c : run.active) {
            // A repeatCount of 0 means endless and shows as -1. The ticks done come from the
            // condition and the ticks left from its timer, so restoring just one of them shows up:
            // Flu at tick 5 reads Flu:5:5, but Flu:5:10 if its timer began anew.
            const int left =
                c->timer->repeatCount == 0 ? -1 : static_cast<int>(c->timer->repeatCount) - c->timer->TickCount();
            moment.running.push_back(c->Id() + ":" + std::to_string(c->TickCount()) + ":" + std::to_string(left));
        }
        for (const auto& c : run.history) moment.past.push_back(c->Id() + ":" + std::to_string(c->TickCount()));
        moment.boosters = run.boosters;
        return moment;
    }
};

void ExpectSame(const Moment& continued, const Moment& saved) {
    // A size mismatch ends the comparison here, as the loop below indexes both lists.
    ASSERT_EQ(continued.healths.size(), saved.healths.size());
    for (std::size_t i = 0; i < saved.healths.size(); ++i) EXPECT_DOUBLE_EQ(continued.healths[i], saved.healths[i]) << i;
    EXPECT_EQ(continued.ticks, saved.ticks);
    EXPECT_EQ(continued.running, saved.running);
    EXPECT_EQ(continued.past, saved.past);
    // These two are the boosters that the catalogue's risk factor changes.
    EXPECT_DOUBLE_EQ(continued.boosters.Circulatory, saved.boosters.Circulatory);
    EXPECT_DOUBLE_EQ(continued.boosters.Digestive, saved.boosters.Digestive);
}

// Damage comes out positive. Both moments must list the same systems in the same order.
std::vector<double> Loss(const Moment& before, const Moment& after) {
    std::vector<double> loss;
    for (std::size_t i = 0; i < before.healths.size(); ++i) loss.push_back(before.healths[i] - after.healths[i]);
    return loss;
}

class ContinuedRunTest : public testsupport::StateTestBase<testsupport::ConditionsTest> {
protected:
    ContinuedRunTest() {
        // The catalogue is built from the document, so the rows have to be loaded first.
        Load(document, ROWS);
        catalogue = std::make_unique<HealthConditionDictionary>(document, context);
        // StageManager holds the current record statically, so the fixture puts in a new one for
        // every test; without a record a save takes no snapshot.
        auto record = std::make_shared<StageInfo>();
        record->SetStageLevelNumber(4);
        record->SetDifficulty(2);
        record->SetVictimName("Ada");
        StageManager::SetCurrentStageInfo(record);
    }

    ConditionRun& NewRun() {
        run.reset();
        run.emplace(regulator, stage, *catalogue);
        // A save reads the live run through this pointer, so it has to be set again for each new
        // run.
        root.stage = &*run;
        return *run;
    }
    // The id must be in the catalogue, as the lookup's result is dereferenced. A condition bought
    // while the clock is not running waits for it to start or resume.
    void Buy(const std::string& id) { run->Add(*catalogue->FindById(id)); }
    // Regulator events until the clock has counted that many ticks.
    void RunUntilTick(int ticks) {
        while (run->clock.TickCount() < ticks) Events(1);
    }
    // A new launch: nothing in memory but what the store holds, then the stage's resume.
    ConditionRun& Continue() {
        run.reset();
        // With the old record gone, whatever is current after Load must have come from the store.
        StageManager::SetCurrentStageInfo(nullptr);
        State::Load(root);
        // ASSERT_NE returns without a value and cannot be used in this function, so the pointer is
        // tested again before it is dereferenced.
        EXPECT_NE(StageManager::CurrentStageInfo(), nullptr);
        ConditionRun& continued = NewRun();
        if (StageManager::CurrentStageInfo()) continued.Restore(*StageManager::CurrentStageInfo());
        return continued;
    }

    pugi::xml_document document;
    std::unique_ptr<HealthConditionDictionary> catalogue;
    // Declared last and so destroyed first, before the catalogue and the document it was built on.
    std::optional<ConditionRun> run;
};

}  // namespace

TEST_F(ContinuedRunTest, AContinuedRunIsWhereItWasSavedAndItsNextDayDamagesAsTheUninterruptedRunsDoes) {
    NewRun();
    for (const char* id : {"Flu", "Hypertension", "Booster.Smoker", "Cold"}) Buy(id);
    run->clock.StartClock();
    RunUntilTick(5);
    const Moment saved = Moment::Of(*run);
    ASSERT_EQ(saved.running, (std::vector<std::string>{"Flu:5:5", "Hypertension:5:-1", "Booster.Smoker:5:-1"}));
    ASSERT_EQ(saved.past, std::vector<std::string>{"Cold:3"});
    ASSERT_TRUE(State::Save(root));

    // The uninterrupted run's next game day (two ticks).
    RunUntilTick(7);
    // Measured from the same saved moment as the continued run's loss below, so the two can be
    // compared system by system.
    const std::vector<double> uninterrupted = Loss(saved, Moment::Of(*run));

    ConditionRun& continued = Continue();
    EXPECT_TRUE(StageManager::CurrentStageInfo()->IsLoad);
    // Restored conditions wait for the clock. Starting it counts no tick, so the moment must still
    // equal the saved one.
    continued.clock.StartClock();
    ExpectSame(Moment::Of(continued), saved);
    RunUntilTick(7);
    const std::vector<double> day = Loss(saved, Moment::Of(continued));
    ASSERT_EQ(day.size(), uninterrupted.size());
    for (std::size_t i = 0; i < day.size(); ++i) EXPECT_DOUBLE_EQ(day[i], uninterrupted[i]) << i;
    // Without this check, two runs that both stood still would agree on a loss of 0 everywhere.
    EXPECT_GT(day[0], 0) << "the circulatory system took damage that day";

    // Saved again and continued again: still the same run.
    const Moment again = Moment::Of(continued);
    // This time the conditions being saved were themselves restored, so progress dropped in that
    // round trip would show here.
    ASSERT_TRUE(State::Save(root));
    ConditionRun& second = Continue();
    second.clock.StartClock();
    ExpectSame(Moment::Of(second), again);
    EXPECT_TRUE(StageManager::CurrentStageInfo()->IsLoad) << "kept in the store by the second save";
}

TEST_F(ContinuedRunTest, PurchasesWaitingForTheClockAreSavedAsOwnedAndTheContinuedGameHasThem) {
    NewRun();
    Buy("Hypertension");
    run->clock.StartClock();
    RunUntilTick(3);
    run->clock.PauseClock();  // the health-conditions screen is open
    Buy("Stroke");
    Buy("Booster.Smoker");
    ASSERT_TRUE(State::Save(root));
    const std::vector<HealthConditionSave> has = *StageManager::CurrentStageInfo()->HasConditions;
    ASSERT_EQ(has.size(), 3u);
    EXPECT_EQ(has[1].Id, "Stroke");
    // A waiting purchase is saved behind the running condition, in buying order, with this marker
    // in place of a tick count.
    EXPECT_EQ(has[1].TickCount, HealthConditionSave::NOT_STARTED);
    EXPECT_EQ(has[2].Id, "Booster.Smoker");

    // The uninterrupted run: the screen closes and the purchases start.
    run->clock.ResumeClock();
    // Resuming starts both purchases, so this moment includes what their start does to the body;
    // the continued run must arrive at the same from the marker alone.
    const Moment resumed = Moment::Of(*run);

    ConditionRun& continued = Continue();
    // The lower-case id has to find the row Stroke, so this lookup ignores case, unlike the one
    // for body systems.
    EXPECT_NE(continued.HasCondition(catalogue->FindById("stroke")), nullptr) << "owned while waiting";
    continued.clock.StartClock();
    ExpectSame(Moment::Of(continued), resumed);
    EXPECT_EQ(Moment::Of(continued).running,
              (std::vector<std::string>{"Hypertension:3:-1", "Stroke:0:4", "Booster.Smoker:0:-1"}));
}

TEST_F(ContinuedRunTest, TheSnapshotTakesTheLiveRunAndLeavesTheRecordsOwnMembers) {
    NewRun();
    run->inEmergencyRoom = true;
    run->credits = 23;
    run->spent = 77;
    run->expectedCureDays = 45;
    run->cureTotal = 8.5;
    run->gameEvents = {{"GoToDoctor", 120, 30000, true, true, 1}};
    run->body.Renal()->SetHealth(41);
    run->clock.SetTickCount(88);
    // Set on the record, not on the run: the snapshot overwrites the fields it takes from the run
    // and must leave this one alone, like the level, difficulty and name from the fixture.
    StageManager::CurrentStageInfo()->Score = 9;
    ASSERT_TRUE(State::Save(root));

    // Decoded from the store instead of read from StageManager, so the encoding is checked along
    // with the copying.
    const StageInfo stored = *Decoded<StageInfo>(Store().get(State::CURRENT_STAGE_INFO));
    EXPECT_TRUE(stored.EmergencyRoomActivated);
    EXPECT_EQ(stored.CurrentTime, 88);
    EXPECT_EQ(stored.QuorPoints, 23);
    EXPECT_EQ(stored.QuorPointsSpent, 77);
    EXPECT_EQ(stored.Cure_ExpectedCureDays, 45);
    EXPECT_EQ(stored.Cure_Total, 8.5);
    ASSERT_EQ(stored.GameEvents->size(), 1u);
    EXPECT_EQ((*stored.GameEvents)[0].Delay, 30000);
    EXPECT_EQ(stored.Health_Renal, 41);
    EXPECT_EQ(stored.Health_Immune, 100);
    // No conditions yet: two empty lists, not nulls.
    ASSERT_TRUE(stored.HasConditions.has_value());
    EXPECT_TRUE(stored.HasConditions->empty());
    ASSERT_TRUE(stored.HadConditions.has_value());
    EXPECT_TRUE(stored.HadConditions->empty());
    EXPECT_EQ(stored.Score, 9);
    EXPECT_EQ(stored.StageLevelNumber(), 4);
    EXPECT_EQ(stored.Difficulty(), 2);
    EXPECT_EQ(stored.VictimName(), "Ada");
    EXPECT_FALSE(stored.IsLoad);
}

TEST_F(ContinuedRunTest, NoSnapshotIsTakenOfAStageStillLoadingOrWithoutARunRecord) {
    NewRun();
    run->clock.SetTickCount(50);
    ASSERT_TRUE(State::Save(root));
    run->clock.SetTickCount(60);
    run->started = false;  // a retry's stage is loading
    // Save still reports success. Only the snapshot is skipped, so the stored time stays 50 and
    // does not become 60.
    ASSERT_TRUE(State::Save(root));
    EXPECT_EQ(Decoded<StageInfo>(Store().get(State::CURRENT_STAGE_INFO))->CurrentTime, 50);
    // With the stage started again, only the missing record can hold the snapshot back.
    run->started = true;
    StageManager::SetCurrentStageInfo(nullptr);
    ASSERT_TRUE(State::Save(root));
    EXPECT_EQ(Decoded<StageInfo>(Store().get(State::CURRENT_STAGE_INFO))->CurrentTime, 50);
    // The other state is written even when there is no run to store.
    EXPECT_TRUE(Store().get(State::ALL_STAGE_LEVEL).has_value());
}

TEST_F(ContinuedRunTest, AnEmptyPatientNameIsStoredAsJohnSmith) {
    NewRun();
    StageManager::CurrentStageInfo()->SetVictimName("");
    ASSERT_TRUE(State::Save(root));
    EXPECT_EQ(Decoded<StageInfo>(Store().get(State::CURRENT_STAGE_INFO))->VictimName(), "John Smith");
    // The default name goes into the live record as well, not just into the stored copy.
    EXPECT_EQ(StageManager::CurrentStageInfo()->VictimName(), "John Smith");
}

TEST_F(ContinuedRunTest, ARestoredConditionSavedBeforeItsClockStartsKeepsItsProgress) {
    NewRun();
    Buy("Flu");
    run->clock.StartClock();
    RunUntilTick(4);
    ASSERT_TRUE(State::Save(root));
    Continue();  // restored, waiting for the clock
    ASSERT_TRUE(State::Save(root));
    const std::vector<HealthConditionSave> has = *StageManager::CurrentStageInfo()->HasConditions;
    ASSERT_EQ(has.size(), 1u);
    // A restored condition that waits already has progress, unlike a new purchase, so it is saved
    // with its 4 ticks and not with NOT_STARTED.
    EXPECT_EQ(has[0].TickCount, 4);
}
