#pragma once

#include <functional>

#include "settings/GameSettings.hpp"

namespace tavorin::platform::store {
class ClassRegistry;
}

namespace tavorin::app {

// The records the local store keeps, each under its class alias with every stored member by name:
// "Settings" (GameSettings), "StageLevel", "StageInfo", "HealthConditionSave" and "GameEventSave".
// A record read back starts with its defaults; a member the data lacks keeps its default.
class StoredRecords {
public:
    // settingsDefaults makes the settings record a stored one fills (the device's language, the
    // time now). Declaring the aliases again replaces them, so it is done before every use.
    static void Register(platform::store::ClassRegistry& registry,
                         std::function<settings::GameSettings()> settingsDefaults);
};

}  // namespace tavorin::app
