#pragma once

#include <any>
#include <string>

#include "platform/core/Event.hpp"

namespace tavorin::events {

// Inside the health-conditions screen: params is the tapped hub, node, tab id, gauge's system
// id or the condition a missing-prerequisite line names, or nothing for the buy button.
class HealthConditionPanelEvent : public platform::core::Event {
public:
    static inline const std::string SYSTEM_CLICKED = "system_clicked";
    static inline const std::string NODE_CLICKED = "node_clicked";
    static inline const std::string TOPBAR_NAV_CHANGED = "topbar_nav_changed";
    static inline const std::string BOTTOMPANEL_BUTTON_CLICKED = "bottompanel_button_clicked";
    static inline const std::string BUYPANEL_BUYCONDITION = "buypanel_buycondition";
    static inline const std::string BUYPANEL_SHOWREQUIREDCONDITION = "buypanel_showrequiredcondition";

    explicit HealthConditionPanelEvent(const std::string& type, std::any param = {}, bool bubbles = false);

    std::any params;
};

}  // namespace tavorin::events
