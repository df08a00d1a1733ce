/*
 * Keeps the immune gauge's health and sends a tap on it as a request for the health condition
 * panel.
 */
#pragma once

#include <algorithm>

#include "anatomy/Anatomy.hpp"
#include "interfaces/headless/HeadlessPanel.hpp"
#include "interfaces/hud/ImmunePanelUI.hpp"

namespace tavorin::interfaces::headless {

class HeadlessImmunePanelUI final : public HeadlessPanel<hud::ImmunePanelUI> {
public:
    // Held within 0 to 100: 120 is kept as 100 and -5 as 0.
    void SetHealth(double health) override { health_ = std::clamp(health, 0.0, 100.0); }
    double Health() const { return health_; }

    // The player taps the gauge.
    void Tap() {
        events::HudEventParams params;
        // Names the system the panel is for, which the taps on the bottom bars leave unset.
        params.SystemName = anatomy::Anatomy::ANATOMY_IMMUNE;
        params.HealthConditionStartPanel = "Diseases";
        dispatchHud(events::HudEvent::OPENHEALTHCONDITIONPANEL, params);
    }

private:
    double health_ = 100;
};

}  // namespace tavorin::interfaces::headless
