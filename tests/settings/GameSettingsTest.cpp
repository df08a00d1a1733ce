/*
 * Checks the state a new settings record starts in and how ResetTutorials() sets the step flags in
 * the opposite sense to the tutorial switch.
 */
#include <gtest/gtest.h>

#include "settings/GameSettings.hpp"

using tavorin::settings::GameSettings;

namespace {

bool AnyStepShown(const GameSettings& s) {
    return s.Tutorial_Popup_Shown || s.Tutorial_Quorpoints_Shown || s.Tutorial_Immune_Shown || s.Tutorial_Cure_Shown ||
           s.Tutorial_HealthConditionPanel_Shown || s.Tutorial_HealthConditionBottomPanel_Shown;
}

// Not the opposite of AnyStepShown(): with one flag of the six set, that gives true and this gives
// false, so proving all or none takes both.
bool EveryStepShown(const GameSettings& s) {
    return s.Tutorial_Popup_Shown && s.Tutorial_Quorpoints_Shown && s.Tutorial_Immune_Shown && s.Tutorial_Cure_Shown &&
           s.Tutorial_HealthConditionPanel_Shown && s.Tutorial_HealthConditionBottomPanel_Shown;
}

}  // namespace

TEST(GameSettingsTest, ANewRecordWantsMusicSoundAndTutorialsInTheDevicesLanguage) {
    const GameSettings s("pt-BR", 1'700'000'000'000.0);
    EXPECT_TRUE(s.MusicOn && s.SoundOn && s.ShowTutorials);
    EXPECT_FALSE(s.TrailerPlayedOnce || s.ShowStageOnce || AnyStepShown(s));
    EXPECT_EQ(s.Langage, "pt-br");
    EXPECT_EQ(s.LastTimePlayed, 1'700'000'000'000.0);
}

TEST(GameSettingsTest, ResetTutorialsMarksEveryStepShownExactlyWhenTheTutorialIsOff) {
    GameSettings s("en", 0);
    s.ResetTutorials(false);
    EXPECT_FALSE(s.ShowTutorials);
    EXPECT_TRUE(EveryStepShown(s));
    // Starts with all six flags raised by the call above, so this also proves that switching the
    // tutorial on lowers them again.
    s.ResetTutorials(true);
    EXPECT_TRUE(s.ShowTutorials);
    EXPECT_FALSE(AnyStepShown(s));
}
