#pragma once

#include <optional>
#include <string>

#include "events/HudEventParams.hpp"
#include "platform/core/Event.hpp"

namespace tavorin::events {

// The in-stage interface and the health-conditions screen, among themselves and towards the
// stage. Two pairs of constants share a string; listeners keep them apart by the object they
// listen on (the open request on the top panel, the close notice on the options panel).
class HudEvent : public platform::core::Event {
public:
    static inline const std::string HEALTHCONDITION_CLICKED = "healthcondition_clicked";
    static inline const std::string QUORMAP_SYSTEM_CLICKED = "quormap_system_clicked";
    static inline const std::string SYSTEMBAR_CLICKED = "systembar_clicked";
    static inline const std::string BUTTON_CLICKED = "button_clicked";
    static inline const std::string BUYCONDITION_CLICKED = "buycondition_clicked";
    static inline const std::string OPENHEALTHCONDITIONPANEL = "openhealthconditionpanel";
    static inline const std::string OPENOPTIONSPANEL = "openoptionspanel";
    static inline const std::string CLOSEOPTIONSPANEL = "openoptionspanel";
    static inline const std::string FASTFORWARD_ACTIVATED = "fastforward_activated";
    static inline const std::string FASTFORWARD_DEACTIVATED = "fastforward_deactivated";
    static inline const std::string SHOWBUYPANEL = "showbuypanel";

    explicit HudEvent(const std::string& type, std::optional<HudEventParams> param = std::nullopt,
                      bool bubbles = false);

    std::optional<HudEventParams> params;
};

}  // namespace tavorin::events
