/*
 * Fills a new settings record from the device language and the current time, and switches the
 * tutorial flags as one set.
 */
#include "settings/GameSettings.hpp"

#include <algorithm>
#include <cctype>

namespace tavorin::settings {

GameSettings::GameSettings(const std::string& deviceLanguage, double nowMs)
    : Langage(deviceLanguage), LastTimePlayed(nowMs) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(Langage.begin(), Langage.end(), Langage.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

void GameSettings::ResetTutorials(bool showTutorial) {
    ShowTutorials = showTutorial;
    Tutorial_Popup_Shown = !showTutorial;
    Tutorial_Quorpoints_Shown = !showTutorial;
    Tutorial_Immune_Shown = !showTutorial;
    Tutorial_Cure_Shown = !showTutorial;
    Tutorial_HealthConditionPanel_Shown = !showTutorial;
    Tutorial_HealthConditionBottomPanel_Shown = !showTutorial;
}

}  // namespace tavorin::settings
