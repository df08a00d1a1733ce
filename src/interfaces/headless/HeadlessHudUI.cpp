/*
 * Creates the five HUD panels, hands out end panels on request and takes the five down once, on
 * Dispose or at destruction.
 */
#include "interfaces/headless/HeadlessHudUI.hpp"

#include "interfaces/headless/HeadlessEndStagePanel.hpp"

namespace tavorin::interfaces::headless {

HeadlessHudUI::HeadlessHudUI(stageui::StageActions& stage, anatomy::SystemBase* circulatory)
    : top_(std::make_shared<HeadlessTopPanelUI>()),
      anatomy_(std::make_shared<HeadlessAnatomyPanelUI>(stage, circulatory)),
      bottom_(std::make_shared<HeadlessBottomPanelUI>()),
      immune_(std::make_shared<HeadlessImmunePanelUI>()),
      emergencyRoom_(std::make_shared<HeadlessEmergencyRoomUI>()) {}

HeadlessHudUI::~HeadlessHudUI() { Dispose(); }

std::shared_ptr<hud::EndStagePanel> HeadlessHudUI::GetEndPanel(
    bool userWon, const healthconditions::HealthConditionBase* causeOfDeath, const score::GameScore* gameScore) {
    // A new panel on each call. The HUD keeps no reference to it, so the caller owns it and
    // Dispose does not reach it.
    return std::make_shared<HeadlessEndStagePanel>(userWon, causeOfDeath, gameScore);
}

void HeadlessHudUI::Dispose() {
    if (disposed_) return;
    // Set before the loop, so a call arriving from within a panel's disposal returns at once.
    disposed_ = true;
    for (hud::PanelBase* panel :
         {static_cast<hud::PanelBase*>(top_.get()), static_cast<hud::PanelBase*>(anatomy_.get()),
          static_cast<hud::PanelBase*>(bottom_.get()), static_cast<hud::PanelBase*>(immune_.get()),
          static_cast<hud::PanelBase*>(emergencyRoom_.get())}) {
        // Leaves the display list before it is disposed; the member pointers keep the panel alive
        // through both calls.
        panel->removeFromParent();
        panel->Dispose();
    }
}

}  // namespace tavorin::interfaces::headless
