#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stages/StageInfo.hpp"

namespace tavorin::stages {

// The saved progress of one stage; stored under the alias "StageLevel". Every stage is open to
// the player whatever StageUnlocked holds: the flag and the threshold only record the stars.
struct StageLevel {
    // Looks a localised text up by its resource name; the empty text when missing.
    using TextLookup = std::function<std::string(const std::string& name)>;

    // Nothing adds to it or reads it; it is stored, empty, with each record.
    std::vector<StageInfo> AllStageSave;
    double StageNumber = 0;
    bool StageUnlockedFirstTime = false;
    bool StageUnlocked = false;
    // The total of stars over all stages at which StageUnlocked is set.
    int StageStarsRequired = 0;
    // 0 to 3: the highest difficulty at which the stage was won.
    int StageStarsAcquired = 0;
    int StageFinishDifficulty = 0;
    int StageHighestScore = 0;
    int StageBestDays = 0;

    // The texts of "Stage.<number>.Name", ".ShortDescription" and ".LongDescription"; not stored.
    std::string StageName(const TextLookup& texts) const { return texts(TextKey(".Name")); }
    std::string StageShortDescription(const TextLookup& texts) const { return texts(TextKey(".ShortDescription")); }
    std::string StageLongDescription(const TextLookup& texts) const { return texts(TextKey(".LongDescription")); }

private:
    // The stage number as a whole number: stage 10's name is "Stage.10.Name".
    std::string TextKey(const char* suffix) const;
};

}  // namespace tavorin::stages
