#pragma once

#include <string>

#include "anatomy/SystemPopup.hpp"
#include "platform/core/Event.hpp"

namespace tavorin::events {

// The life of one bonus popup on a body system, dispatched by the popup dealer, the popup
// itself, its body system and the body model.
class AnatomyPopupEvent : public platform::core::Event {
public:
    static inline const std::string POPUP_BEFORE_FIRST = "popup_before_first";
    static inline const std::string POPUP_CREATED = "popup_created";
    static inline const std::string POPUP_CLICKED = "popup_clicked";
    static inline const std::string POPUP_STARTDISAPPEAR = "popup_startdisappear";
    static inline const std::string POPUP_DISMISS = "popup_dismiss";

    explicit AnatomyPopupEvent(const std::string& type, anatomy::SystemPopup* param = nullptr, bool clicked = false,
                               bool bubbles = false);

    anatomy::SystemPopup* params;
    bool clicked;
};

}  // namespace tavorin::events
