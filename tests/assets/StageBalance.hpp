#pragma once

#include <string>
#include <vector>

#include "assets/ConditionsCatalogue.hpp"

namespace tavorin::assets {

// The balance a stage script gives one run: the record's defaults with the stage's and the
// difficulty's settings applied, its starting conditions and its price edits.
class StageBalance {
public:
    struct DoctorBounds {
        int lowHealthMin, lowHealthMax, detectRatioMin, detectRatioMax;
    };

    int stage = 4;
    int difficulty = 1;
    double factorBeforeCure = 1;
    double factorAfterCure = 1;
    double cureIncrement = 1;
    double emergencyRoomFactor = 2;
    int expectedCureDays = 365;
    int eventDelayMin = 20000, eventDelayMax = 50000;
    int popupDelayMin = 3000, popupDelayMax = 6500;
    DoctorBounds doctor{70, 80, 22, 38};
    DoctorBounds doctorFear{60, 75, 28, 42};
    DoctorBounds doctorTerror{55, 70, 28, 42};
    int emergencyRoomMax = 20, emergencyRoomMaxCountrySide = 5;
    int drugOdds = 75, upgradeDiseaseOdds = 40, upgradeRecoveryOdds = 40, upgradeBoosterOdds = 40;
    double collapseBase = 0.25, collapsePerSystem = 0.25;
    int scoreDaysLimit = 350;
    double ticksPerDay = 2;
    std::vector<std::string> startingConditions;

    static StageBalance For(int stage, int difficulty);
    // The run's price of a catalogue condition after the stage's edits. (Stage 5 also halves its
    // diseases' circulatory and respiratory points in the catalogue, but a running condition sends
    // the file's points, so that edit only changes the screen's previews.)
    double Cost(const ConditionsCatalogue::Condition& condition) const;

private:
    void ApplyDifficultyTable();
    void ApplyStageSettings();
    void ScaleDoctorThresholds(double factor);
};

}  // namespace tavorin::assets
