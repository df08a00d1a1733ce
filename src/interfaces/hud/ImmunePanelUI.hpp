#pragma once

#include "interfaces/hud/PanelBase.hpp"

namespace tavorin::interfaces::hud {

// The immune gauge; its x is the right edge the ticker bubbles line up against. A tap
// dispatches HudEvent "openhealthconditionpanel" with SystemName "Immune" and
// HealthConditionStartPanel "Diseases".
class ImmunePanelUI : public PanelBase {
public:
    // Shown within 0 to 100.
    virtual void SetHealth(double health) = 0;
};

}  // namespace tavorin::interfaces::hud
