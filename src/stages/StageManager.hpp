#pragma once

#include <memory>
#include <vector>

#include "stages/StageInfo.hpp"
#include "stages/StageLevel.hpp"

namespace tavorin::stages {

// The twelve progress records, the current run record and the best-score carry of the last won
// run. One registry for the app: the root calls Init once, before the saved state is loaded;
// a test calls it (and clears the two statics it sets) to start afresh.
class StageManager {
public:
    static constexpr unsigned NUMBER_OF_STAGE = 12;

    // The stage's StageHighestScore as it was just before the last won run updated it; NaN until
    // the first win.
    static double CurrentBestScore;

    // Builds the twelve records with their star thresholds; only stage 1 starts unlocked.
    static void Init();

    // The record of the current or last run, or nullptr.
    static const std::shared_ptr<StageInfo>& CurrentStageInfo() { return currentStageInfo_; }
    static void SetCurrentStageInfo(std::shared_ptr<StageInfo> info) { currentStageInfo_ = std::move(info); }
    // The progress of the current run's stage; nullptr when there is no run record.
    static StageLevel* CurrentStageLevel();
    // The live list, in stage order.
    static std::vector<StageLevel>& AllStages() { return allStages_; }
    static double TotalScores();
    static double TotalStars();
    // The first record whose StageNumber is num, or nullptr.
    static StageLevel* GetStageLevel(int num);
    // The given list replaces the current one whole.
    static void MergeStageLevel(std::vector<StageLevel> mergeStages) { allStages_ = std::move(mergeStages); }

    // What a won run does to the progress, in this order: the run's score goes on the run record
    // and the stage's old best into CurrentBestScore; a valid score can raise the best; the stars
    // become the highest difficulty won; then every stage whose threshold the total of stars has
    // reached is unlocked, first time flagged. Logs and changes nothing without a current run or
    // with a run of no known stage.
    static void RecordWin(int score, bool scoreIsValid);

private:
    static std::shared_ptr<StageInfo> currentStageInfo_;
    static std::vector<StageLevel> allStages_;
};

}  // namespace tavorin::stages
