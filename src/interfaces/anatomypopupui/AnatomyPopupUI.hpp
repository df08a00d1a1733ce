#pragma once

#include "platform/display/Sprite.hpp"

namespace tavorin::anatomy {
class SystemPopup;
}

namespace tavorin::interfaces::anatomypopupui {

// The view of one bonus popup. Dispatches AnatomyPopupUIEvent "popup_clicked" when tapped and
// "popup_dismiss" when its popup is dismissed, each with itself as params. It fades to 0.25
// when its popup starts to disappear.
class AnatomyPopupUI : public platform::display::Sprite {
public:
    virtual anatomy::SystemPopup& Popup() const = 0;
};

}  // namespace tavorin::interfaces::anatomypopupui
