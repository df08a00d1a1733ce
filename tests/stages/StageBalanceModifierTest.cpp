/*
 * Holds a freshly made StageBalanceModifier against its expected defaults, so a changed default
 * fails here. Fields are copied in groups, whole numbers apart from doubles, and compared by
 * position with a list of literals.
 */
#include <gtest/gtest.h>

#include <vector>

#include "stages/StageBalanceModifier.hpp"

using tavorin::stages::StageBalanceModifier;

TEST(StageBalanceModifierTest, ANewRecordHoldsTheDefaultBalance) {
    const StageBalanceModifier b;
    // The outer parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces. Braces also forbid narrowing, so a field turned into a double
    // would no longer compile in this list.
    EXPECT_EQ((std::vector<int>{b.StageId, b.GameEventDelayMin, b.GameEventDelayMax, b.AnatomyPopupDelayMin,
                                b.AnatomyPopupDelayMax, b.RecoveryExpectedDays}),
              (std::vector<int>{1, 20000, 50000, 3000, 6500, 365}));
    // Exact comparison works for doubles here, as 4.5 and the whole numbers have exact binary
    // forms.
    EXPECT_EQ((std::vector<double>{b.AnatomyHandlerFactorBeforeCure, b.AnatomyHandlerFactorAfterCure,
                                   b.RecoveryBaseIncrement, b.RecoveryEmergencyRoomFactor,
                                   b.AnatomyPopupLvl1DismissDelay, b.AnatomyPopupLvl2DismissDelay,
                                   b.AnatomyPopupLvl3DismissDelay}),
              (std::vector<double>{1, 1, 1, 2, 5, 4.5, 4}));
    // Read the literals in fours: 70, 80, 22, 38 are the plain limits, 60, 75, 28, 42 those of
    // Nosocomephobia1 and 55, 70, 28, 42 those of Nosocomephobia2.
    EXPECT_EQ((std::vector<int>{b.GoToDoctorLowHealthMin, b.GoToDoctorLowHealthMax, b.GoToDoctorDetectRatioMin,
                                b.GoToDoctorDetectRatioMax, b.GoToDoctorLowHealthMinNosocomephobia1,
                                b.GoToDoctorLowHealthMaxNosocomephobia1, b.GoToDoctorDetectRatioMinNosocomephobia1,
                                b.GoToDoctorDetectRatioMaxNosocomephobia1, b.GoToDoctorLowHealthMinNosocomephobia2,
                                b.GoToDoctorLowHealthMaxNosocomephobia2, b.GoToDoctorDetectRatioMinNosocomephobia2,
                                b.GoToDoctorDetectRatioMaxNosocomephobia2, b.GoToEmergencyRoomMax,
                                b.GoToEmergencyRoomMaxCountrySide, b.ScoreDaysLimit}),
              (std::vector<int>{70, 80, 22, 38, 60, 75, 28, 42, 55, 70, 28, 42, 20, 5, 350}));
    EXPECT_EQ((std::vector<double>{b.GenericDrugsOdds, b.UpgradeDiseaseOdds, b.UpgradeRecoveryOdds,
                                   b.UpgradeBoosterOdds, b.SystemsCollapseBasePoints, b.SystemsCollapsePointsPerSystem}),
              (std::vector<double>{75, 40, 40, 40, 0.25, 0.25}));
}
