/*
 * Checks how stage progress is kept: the list of twelve stages, the totals, and what a recorded
 * win does to scores, stars and unlocking. StageManager keeps its state in statics, so the fixture
 * resets them before a test runs. A typical test sets up stage entries, calls Play to install a
 * run record and then RecordWin, which works on the stage that record names. The StageLevel and
 * StageInfo tests at the end use plain objects and need no fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "stages/StageManager.hpp"

using namespace tavorin::stages;

namespace {

// Tests in one process share StageManager's statics, so stars left by one test would add to the
// totals of the next. Init brings the stage list back to its fresh state.
class StageManagerTest : public ::testing::Test {
protected:
    StageManagerTest() {
        StageManager::Init();
        StageManager::SetCurrentStageInfo(nullptr);
        // NaN means that no win has set a best score yet. It differs from 0, which a first win on
        // an unscored stage leaves here.
        StageManager::CurrentBestScore = std::nan("");
    }
    // Drops the shared run record, so it does not outlive the test that made it.
    ~StageManagerTest() override { StageManager::SetCurrentStageInfo(nullptr); }

    // Replaces any earlier run record. The stage number is passed on unchecked, which lets a test
    // play stage 13, for which there is no entry. A win at difficulty n is worth n stars in these
    // tests.
    static void Play(int stage, int difficulty) {
        auto info = std::make_shared<StageInfo>();
        info->SetStageLevelNumber(stage);
        info->SetDifficulty(difficulty);
        StageManager::SetCurrentStageInfo(info);
    }
};

TEST_F(StageManagerTest, AFreshInstallHasTwelveStagesWithTheirThresholdsAndOnlyTheFirstUnlocked) {
    // Index i belongs to stage i + 1: stage 4 needs 4 stars and stage 12 needs 33.
    const std::vector<int> thresholds{0, 1, 2, 4, 6, 8, 12, 15, 19, 22, 27, 33};
    const auto& stages = StageManager::AllStages();
    ASSERT_EQ(stages.size(), StageManager::NUMBER_OF_STAGE);
    for (size_t i = 0; i < stages.size(); ++i) {
        EXPECT_EQ(stages[i].StageNumber, i + 1);
        EXPECT_EQ(stages[i].StageStarsRequired, thresholds[i]);
        EXPECT_EQ(stages[i].StageUnlocked, i == 0);
        EXPECT_FALSE(stages[i].StageUnlockedFirstTime);
        // One sum stands for four zero checks, which is enough as long as no counter is negative.
        EXPECT_EQ(stages[i].StageStarsAcquired + stages[i].StageFinishDifficulty + stages[i].StageHighestScore +
                      stages[i].StageBestDays,
                  0);
        EXPECT_TRUE(stages[i].AllStageSave.empty());
    }
    EXPECT_EQ(StageManager::TotalStars(), 0);
    EXPECT_EQ(StageManager::TotalScores(), 0);
    // NaN is unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(StageManager::CurrentBestScore));
    EXPECT_EQ(StageManager::CurrentStageLevel(), nullptr);
}

// 0 and 13 lie just outside the range at either end. A miss gives null, so callers must check
// before they dereference.
TEST_F(StageManagerTest, GetStageLevelFindsOnlyStagesOneToTwelve) {
    EXPECT_EQ(StageManager::GetStageLevel(0), nullptr);
    EXPECT_EQ(StageManager::GetStageLevel(13), nullptr);
    EXPECT_EQ(StageManager::GetStageLevel(12)->StageStarsRequired, 33);
    Play(7, 1);
    // Rounding would lead to stage 8. The next check compares pointers, so it also proves that
    // CurrentStageLevel returns the list's own entry and not a copy.
    StageManager::CurrentStageInfo()->SetStageLevelNumber(7.9);  // converted by cutting
    EXPECT_EQ(StageManager::CurrentStageLevel(), StageManager::GetStageLevel(7));
}

// The first and last stages carry scores, so a sum that skipped either end would fail: 6000 + 1500
// = 7500, and 3 + 2 = 5 stars.
TEST_F(StageManagerTest, TotalsSumScoresAndStarsOverAllStages) {
    StageManager::GetStageLevel(1)->StageHighestScore = 6000;
    StageManager::GetStageLevel(12)->StageHighestScore = 1500;
    StageManager::GetStageLevel(1)->StageStarsAcquired = 3;
    StageManager::GetStageLevel(5)->StageStarsAcquired = 2;
    EXPECT_EQ(StageManager::TotalScores(), 7500);
    EXPECT_EQ(StageManager::TotalStars(), 5);
}

TEST_F(StageManagerTest, AWorseWinKeepsTheBestAndTheStarsAndCarriesTheOldBest) {
    // A reference into the manager's list, so the checks below see what RecordWin wrote.
    StageLevel& first = *StageManager::GetStageLevel(1);
    first.StageHighestScore = 6000;
    first.StageFinishDifficulty = 3;
    first.StageStarsAcquired = 3;
    Play(1, 2);
    // The run scores 5000 at difficulty 2 against a stored 6000 at difficulty 3, so the stored
    // score, difficulty and stars stand. CurrentBestScore receives the best from before the win,
    // 6000, while the run record receives its own 5000.
    StageManager::RecordWin(5000, true);
    EXPECT_EQ(first.StageHighestScore, 6000);
    EXPECT_EQ(first.StageFinishDifficulty, 3);
    EXPECT_EQ(first.StageStarsAcquired, 3);
    EXPECT_EQ(StageManager::CurrentBestScore, 6000);
    EXPECT_EQ(StageManager::CurrentStageInfo()->Score, 5000);
}

TEST_F(StageManagerTest, AWinUnlocksEveryStageWhoseThresholdTheStarsReachOnce) {
    // The 3 stars on stage 1 already reach thresholds 1 and 2, so stages 2 and 3 must start open.
    // Their first-time flags differ on purpose: RecordWin must neither set the false one nor clear
    // the true one on a stage that was open before.
    for (int stage : {2, 3}) {
        StageManager::GetStageLevel(stage)->StageUnlocked = true;  // opened by stage 1's earlier win
        StageManager::GetStageLevel(stage)->StageUnlockedFirstTime = stage == 3;
    }
    StageManager::GetStageLevel(1)->StageStarsAcquired = 3;
    Play(2, 1);
    // The win adds one star for difficulty 1, making 3 + 1 = 4. That equals stage 4's threshold,
    // so reaching it exactly is enough, while stage 5 needs 6 and stays shut.
    StageManager::RecordWin(1200, true);
    EXPECT_EQ(StageManager::TotalStars(), 4);
    EXPECT_TRUE(StageManager::GetStageLevel(4)->StageUnlocked);
    EXPECT_TRUE(StageManager::GetStageLevel(4)->StageUnlockedFirstTime);
    EXPECT_FALSE(StageManager::GetStageLevel(5)->StageUnlocked);
    EXPECT_FALSE(StageManager::GetStageLevel(2)->StageUnlockedFirstTime);  // left as it was
    EXPECT_TRUE(StageManager::GetStageLevel(3)->StageUnlockedFirstTime);
    EXPECT_EQ(StageManager::GetStageLevel(2)->StageHighestScore, 1200);
    // Stage 2 had no score before this win, so the old best is 0 and no longer NaN.
    EXPECT_EQ(StageManager::CurrentBestScore, 0);
}

TEST_F(StageManagerTest, AnInvalidScoreStillRaisesTheStarsButNotTheBest) {
    StageManager::GetStageLevel(3)->StageHighestScore = 100;
    Play(3, 3);
    // With false the score is left out of the best, but the stars and the unlocking still follow
    // from difficulty 3. Three stars reach thresholds 1 and 2 but not stage 4's 4.
    StageManager::RecordWin(9000, false);
    EXPECT_EQ(StageManager::GetStageLevel(3)->StageHighestScore, 100);
    EXPECT_EQ(StageManager::GetStageLevel(3)->StageStarsAcquired, 3);
    EXPECT_TRUE(StageManager::GetStageLevel(3)->StageUnlocked);  // 3 stars open stages 2 to 3
    EXPECT_TRUE(StageManager::GetStageLevel(2)->StageUnlocked);
    EXPECT_FALSE(StageManager::GetStageLevel(4)->StageUnlocked);
}

// Covers two cases: no run record at all, then a record for stage 13, which has no entry in the
// list. CurrentBestScore staying NaN shows that RecordWin gives up before it stores the old best.
TEST_F(StageManagerTest, AWinWithoutARunRecordChangesNothing) {
    StageManager::RecordWin(5000, true);
    Play(13, 3);
    StageManager::RecordWin(5000, true);
    EXPECT_EQ(StageManager::TotalStars(), 0);
    EXPECT_TRUE(std::isnan(StageManager::CurrentBestScore));
}

TEST_F(StageManagerTest, MergeReplacesTheWholeList) {
    // The first entry keeps its default number, which is not 1. GetStageLevel(1) then finds
    // nothing although index 0 is filled, so the lookup goes by StageNumber and not by position.
    std::vector<StageLevel> stored(2);
    stored[1].StageNumber = 5;
    stored[1].StageStarsAcquired = 2;
    StageManager::MergeStageLevel(stored);
    EXPECT_EQ(StageManager::AllStages().size(), 2u);
    EXPECT_EQ(StageManager::GetStageLevel(1), nullptr);
    EXPECT_EQ(StageManager::TotalStars(), 2);
}

TEST(StageLevelTest, StageTextsUseTheWholeStageNumber) {
    std::vector<std::string> asked;
    // Records each name asked for, in order, and returns a text that shows which name it came
    // from.
    auto lookup = [&](const std::string& name) {
        asked.push_back(name);
        return "text of " + name;
    };
    StageLevel level;
    level.StageNumber = 10;
    EXPECT_EQ(level.StageName(lookup), "text of Stage.10.Name");
    level.StageNumber = 3;
    // The returned texts are dropped on purpose, since the list of recorded names is what gets
    // checked. Stage 10 above makes sure that a two-digit number is not cut to one digit.
    level.StageShortDescription(lookup);
    level.StageLongDescription(lookup);
    EXPECT_EQ(asked, (std::vector<std::string>{"Stage.10.Name", "Stage.3.ShortDescription", "Stage.3.LongDescription"}));
}

// Three states are kept apart: never set gives nullopt, an empty name gives the default name, and
// a single space counts as a real name. The second read checks that the default stays the same.
TEST(StageInfoTest, AnEmptyPatientNameReadsAsJohnSmithAndKeepsIt) {
    StageInfo info;
    EXPECT_EQ(info.VictimName(), std::nullopt);
    info.SetVictimName("");
    EXPECT_EQ(info.VictimName(), "John Smith");
    EXPECT_EQ(info.VictimName(), "John Smith");
    info.SetVictimName(" ");
    EXPECT_EQ(info.VictimName(), " ");
    info.SetVictimName("Ada");
    EXPECT_EQ(info.VictimName(), "Ada");
}

TEST(StageInfoTest, ANewRunRecordHoldsTheDefaultsTheStoreRelies) {
    StageInfo info;
    EXPECT_FALSE(info.IsLoad || info.IsFinish || info.EmergencyRoomActivated);
    for (double health : {info.Health_Circulatory, info.Health_Digestive, info.Health_Immune, info.Health_Muscular,
                          info.Health_Nervous, info.Health_Renal, info.Health_Respiratory, info.Health_Skeletal})
        EXPECT_EQ(health, 100);
    // NaN marks these numbers as never stored, so that a stored 0 can be told from a missing
    // value. Score and difficulty start at a plain 0 instead.
    for (double unset : {info.CurrentTime, info.QuorPoints, info.QuorPointsSpent, info.Cure_ExpectedCureDays,
                         info.Cure_Total, info.StageLevelNumber()})
        EXPECT_TRUE(std::isnan(unset));
    EXPECT_EQ(info.Score, 0);
    EXPECT_EQ(info.Difficulty(), 0);
    // The condition lists are absent rather than empty, so a reader must allow for a missing list,
    // as ConditionRun::Restore does with value_or.
    EXPECT_FALSE(info.GameEvents || info.HasConditions || info.HadConditions);

    const GameEventSave event;
    EXPECT_FALSE(event.Id || event.Activated || event.Executed);
    EXPECT_TRUE(std::isnan(event.CurrentTime) && std::isnan(event.Delay) && std::isnan(event.RepeatCount));
    const HealthConditionSave condition;
    EXPECT_FALSE(condition.Id);
    EXPECT_EQ(condition.TickCount, 0);
}

}  // namespace
