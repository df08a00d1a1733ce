#pragma once

#include "settings/GameSettings.hpp"

namespace tavorin::app {

class StageSnapshotSource;

// What the saved state reads and replaces of the root: the player's settings, the running stage
// and the date. The root answers it; tests answer it themselves.
class StateRoot {
public:
    virtual ~StateRoot() = default;

    virtual settings::GameSettings& Settings() = 0;
    // Replaces the settings record whole.
    virtual void SetSettings(settings::GameSettings settings) = 0;
    // A record with the defaults of this device at this moment, which stored members then fill.
    virtual settings::GameSettings DefaultSettings() const = 0;
    // Milliseconds since 1 January 1970 UTC.
    virtual double DateMs() const = 0;
    // The running stage, or nullptr while the home screen shows or a stage is being built.
    virtual const StageSnapshotSource* CurrentStage() const = 0;

protected:
    StateRoot() = default;
    StateRoot(const StateRoot&) = default;
    StateRoot& operator=(const StateRoot&) = default;
};

}  // namespace tavorin::app
