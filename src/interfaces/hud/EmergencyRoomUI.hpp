#pragma once

#include "interfaces/hud/PanelBase.hpp"

namespace tavorin::interfaces::hud {

// The full-screen overlay of the emergency room; it never takes a touch.
class EmergencyRoomUI : public PanelBase {
public:
    // Plays its "Start" animation and shows it.
    virtual void Start() = 0;
    // Stops and hides it.
    virtual void Stop() = 0;
};

}  // namespace tavorin::interfaces::hud
