#pragma once

#include <string>

#include "platform/core/Event.hpp"

namespace tavorin::interfaces::anatomypopupui {
class AnatomyPopupUI;
}

namespace tavorin::events {

// A bonus popup's view, tapped or dismissed; used inside the in-stage interface.
class AnatomyPopupUIEvent : public platform::core::Event {
public:
    static inline const std::string POPUP_CLICKED = "popup_clicked";
    static inline const std::string POPUP_DISMISS = "popup_dismiss";

    explicit AnatomyPopupUIEvent(const std::string& type, interfaces::anatomypopupui::AnatomyPopupUI* param = nullptr,
                                 bool bubbles = false);

    interfaces::anatomypopupui::AnatomyPopupUI* params;
};

}  // namespace tavorin::events
