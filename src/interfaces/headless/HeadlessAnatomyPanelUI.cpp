/*
 * Stands in for the drawn panel by keeping the values it is given, and turns a simulated tap into
 * a HUD event.
 */
#include "interfaces/headless/HeadlessAnatomyPanelUI.hpp"

namespace tavorin::interfaces::headless {

HeadlessAnatomyPanelUI::HeadlessAnatomyPanelUI(stageui::StageActions& stage, anatomy::SystemBase* circulatory)
    : electrocardiogram_(stage, circulatory) {}

void HeadlessAnatomyPanelUI::Dispose() {
    electrocardiogram_.Dispose();
    HeadlessPanel::Dispose();
}

double HeadlessAnatomyPanelUI::Health(const std::string& systemName) const {
    const auto it = healths_.find(systemName);
    return it == healths_.end() ? 100 : it->second;
}

void HeadlessAnatomyPanelUI::TapSystemBar(const std::string& systemName) {
    // Only the event is sent: selected_ changes when SetSelectedSystem is called, not by the tap
    // itself.
    events::HudEventParams params;
    params.SystemName = systemName;
    dispatchHud(events::HudEvent::SYSTEMBAR_CLICKED, params);
}

}  // namespace tavorin::interfaces::headless
