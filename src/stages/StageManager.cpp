/*
 * Keeps the stage progress in static storage and updates it after a win. Init or a merge fills the
 * list that the lookups, totals and RecordWin work on; while it is empty, totals are 0 and lookups
 * give nullptr. RecordWin finds its stage through the current run record, so that must be set
 * first.
 */
#include "stages/StageManager.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

#include "platform/core/Log.hpp"
#include "utils/IntegerConversion.hpp"

namespace tavorin::stages {

namespace {

// The total of stars at which each stage, 1 to 12, counts as unlocked.
constexpr std::array<int, StageManager::NUMBER_OF_STAGE> STARS_REQUIRED{0, 1, 2, 4, 6, 8, 12, 15, 19, 22, 27, 33};

}  // namespace

double StageManager::CurrentBestScore = std::numeric_limits<double>::quiet_NaN();
std::shared_ptr<StageInfo> StageManager::currentStageInfo_;
std::vector<StageLevel> StageManager::allStages_;

void StageManager::Init() {
    std::vector<StageLevel> stages(NUMBER_OF_STAGE);
    for (unsigned i = 0; i < NUMBER_OF_STAGE; ++i) {
        stages[i].StageNumber = i + 1;
        stages[i].StageStarsRequired = STARS_REQUIRED[i];
    }
    stages.front().StageUnlocked = true;
    // Replacing the list invalidates pointers obtained earlier from GetStageLevel.
    allStages_ = std::move(stages);
}

StageLevel* StageManager::CurrentStageLevel() {
    if (!currentStageInfo_) return nullptr;
    return GetStageLevel(utils::CutToInt(currentStageInfo_->StageLevelNumber()));
}

double StageManager::TotalScores() {
    return std::accumulate(allStages_.begin(), allStages_.end(), 0.0,
                           [](double sum, const StageLevel& level) { return sum + level.StageHighestScore; });
}

double StageManager::TotalStars() {
    return std::accumulate(allStages_.begin(), allStages_.end(), 0.0,
                           [](double sum, const StageLevel& level) { return sum + level.StageStarsAcquired; });
}

StageLevel* StageManager::GetStageLevel(int num) {
    auto it = std::find_if(allStages_.begin(), allStages_.end(),
                           [num](const StageLevel& level) { return level.StageNumber == num; });
    return it != allStages_.end() ? &*it : nullptr;
}

void StageManager::RecordWin(int score, bool scoreIsValid) {
    StageLevel* level = CurrentStageLevel();
    if (level == nullptr) {
        platform::core::Log::trace("StageManager::RecordWin", "no run record of a known stage; progress not stored");
        return;
    }
    currentStageInfo_->Score = score;
    // Must come before the best is raised: with an old best of 500 and a valid 700, this keeps 500
    // while the record moves to 700.
    CurrentBestScore = level->StageHighestScore;
    if (scoreIsValid) level->StageHighestScore = std::max(level->StageHighestScore, score);
    // Taking the maximum means stars never drop: a stage won at 3 and later at 1 keeps 3. This
    // also runs for an invalid score.
    level->StageFinishDifficulty = std::max(level->StageFinishDifficulty, currentStageInfo_->Difficulty());
    level->StageStarsAcquired = level->StageFinishDifficulty;
    // Summed after the update so this win counts: a total going from 3 to 4 unlocks stage 4 now.
    const double stars = TotalStars();
    for (StageLevel& stage : allStages_) {
        // Skipping unlocked stages keeps a later win from raising their first-time flag again.
        if (stage.StageUnlocked || stage.StageStarsRequired > stars) continue;
        stage.StageUnlocked = true;
        stage.StageUnlockedFirstTime = true;
    }
}

}  // namespace tavorin::stages
