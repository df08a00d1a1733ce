#pragma once

#include <memory>

#include "interfaces/hud/AnatomyPanelUI.hpp"
#include "interfaces/hud/BottomPanelUI.hpp"
#include "interfaces/hud/EmergencyRoomUI.hpp"
#include "interfaces/hud/EndStagePanel.hpp"
#include "interfaces/hud/ImmunePanelUI.hpp"
#include "interfaces/hud/TopPanelUI.hpp"

namespace tavorin::healthconditions {
class HealthConditionBase;
}
namespace tavorin::score {
class GameScore;
}

namespace tavorin::interfaces::hud {

// The HUD of a loaded stage: its five panels, and the end panel on demand. Its owner (the
// stage's asset) calls Dispose().
class HudUI {
public:
    virtual ~HudUI() = default;
    // Display objects, shared with the display tree where the stage screen places them.
    virtual const std::shared_ptr<TopPanelUI>& TopPanel() const = 0;
    virtual const std::shared_ptr<AnatomyPanelUI>& AnatomyPanel() const = 0;
    virtual const std::shared_ptr<BottomPanelUI>& BottomPanel() const = 0;
    virtual const std::shared_ptr<ImmunePanelUI>& ImmunePanel() const = 0;
    virtual const std::shared_ptr<EmergencyRoomUI>& EmergencyRoom() const = 0;
    // A new panel for the end of the run; the caller owns and disposes it.
    virtual std::shared_ptr<EndStagePanel> GetEndPanel(
        bool userWon, const healthconditions::HealthConditionBase* causeOfDeath = nullptr,
        const score::GameScore* gameScore = nullptr) = 0;
    virtual void Dispose() = 0;

protected:
    HudUI() = default;
    HudUI(const HudUI&) = default;
    HudUI& operator=(const HudUI&) = default;
};

}  // namespace tavorin::interfaces::hud
