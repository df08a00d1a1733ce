#pragma once

#include <string>

namespace tavorin::settings {

// The player's settings: one record for the app's life, stored whole under "GameSettings".
// Every field is part of the stored format, the ones nothing reads included.
struct GameSettings {
    // The volume of the music tracks; not stored.
    static constexpr double MUSIC_VOLUME = 0.4;

    // deviceLanguage: the language code as the platform reports it; nowMs: the date now, in ms
    // since 1 January 1970 UTC.
    GameSettings(const std::string& deviceLanguage, double nowMs);

    // The tutorial is wanted (showTutorial) and none of its steps counts as shown, or it is not
    // wanted and every step counts as shown.
    void ResetTutorials(bool showTutorial);

    bool TrailerPlayedOnce = false;
    bool ShowStageOnce = false;
    bool MusicOn = true;
    bool SoundOn = true;
    bool ShowTutorials = true;
    bool Tutorial_Popup_Shown = false;
    bool Tutorial_Quorpoints_Shown = false;
    bool Tutorial_Immune_Shown = false;
    bool Tutorial_Cure_Shown = false;
    bool Tutorial_HealthConditionPanel_Shown = false;
    bool Tutorial_HealthConditionBottomPanel_Shown = false;
    // Lower case.
    std::string Langage;
    // ms since 1 January 1970 UTC; every save sets it.
    double LastTimePlayed;
};

}  // namespace tavorin::settings
