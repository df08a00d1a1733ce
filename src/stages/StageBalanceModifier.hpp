#pragma once

namespace tavorin::stages {

// The balance of one run: a stage's setup fills a fresh record for the run's difficulty and
// builds the stage with it; nothing changes it afterwards. Times are in game milliseconds
// unless named otherwise. A setup that scales an int field by a real factor cuts the product
// (utils::CutToInt).
struct StageBalanceModifier {
    int StageId = 1;
    // Bounds of the interval after which the game-event dealer raises one event.
    int GameEventDelayMin = 20000;
    int GameEventDelayMax = 50000;
    // Terms of the interval between two bonus popups.
    int AnatomyPopupDelayMin = 3000;
    int AnatomyPopupDelayMax = 6500;
    // Damage factor of diseases and setbacks while the cure meter shows 0 %, and once it shows more.
    double AnatomyHandlerFactorBeforeCure = 1;
    double AnatomyHandlerFactorAfterCure = 1;
    // Cure added at each tick of the cure meter, and the emergency room's factor on it.
    double RecoveryBaseIncrement = 1;
    double RecoveryEmergencyRoomFactor = 2;
    // The cure's 100 % mark is drawn between 0.75 and 1.25 times this many days.
    int RecoveryExpectedDays = 365;
    // Seconds a bonus popup of level 1, 2 or 3 stays; its last second is the fade-out.
    double AnatomyPopupLvl1DismissDelay = 5;
    double AnatomyPopupLvl2DismissDelay = 4.5;
    double AnatomyPopupLvl3DismissDelay = 4;
    // The doctor visit's health threshold and detection ratio (percent) bounds...
    int GoToDoctorLowHealthMin = 70;
    int GoToDoctorLowHealthMax = 80;
    int GoToDoctorDetectRatioMin = 22;
    int GoToDoctorDetectRatioMax = 38;
    // ...while "Recovery.Nosocomephobia" is owned...
    int GoToDoctorLowHealthMinNosocomephobia1 = 60;
    int GoToDoctorLowHealthMaxNosocomephobia1 = 75;
    int GoToDoctorDetectRatioMinNosocomephobia1 = 28;
    int GoToDoctorDetectRatioMaxNosocomephobia1 = 42;
    // ...and while "Recovery.Nosocomephobia2" is owned (this set wins when both are).
    int GoToDoctorLowHealthMinNosocomephobia2 = 55;
    int GoToDoctorLowHealthMaxNosocomephobia2 = 70;
    int GoToDoctorDetectRatioMinNosocomephobia2 = 28;
    int GoToDoctorDetectRatioMaxNosocomephobia2 = 42;
    // Upper bound of the emergency room's health threshold, and while "Recovery.CountrySide" is owned.
    int GoToEmergencyRoomMax = 20;
    int GoToEmergencyRoomMaxCountrySide = 5;
    // Odds per 1000 of the drug and free-upgrade events.
    double GenericDrugsOdds = 75;
    double UpgradeDiseaseOdds = 40;
    double UpgradeRecoveryOdds = 40;
    double UpgradeBoosterOdds = 40;
    // Loss per collapse tick: the base plus this much per collapsed non-immune system.
    double SystemsCollapseBasePoints = 0.25;
    double SystemsCollapsePointsPerSystem = 0.25;
    // Day limit of the score's days part.
    int ScoreDaysLimit = 350;
};

}  // namespace tavorin::stages
