#pragma once

#include <optional>
#include <string>

namespace tavorin::interfaces::healthconditionsui {
class HealthConditionNode;
}

namespace tavorin::events {

// Made by the sender for one HUD event; whatever the sender leaves alone stays unset.
struct HudEventParams {
    // The empty text stands for no system (the condition map's back button).
    std::optional<std::string> SystemName;
    interfaces::healthconditionsui::HealthConditionNode* SelectedHealthConditionNode = nullptr;
    // "Diseases" or "Recovery".
    std::optional<std::string> HealthConditionStartPanel;
    bool ShowBuyPanel = false;
    bool OverPanelQuit = false;
};

}  // namespace tavorin::events
