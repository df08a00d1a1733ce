#pragma once

#include "interfaces/hud/PanelBase.hpp"

namespace tavorin::interfaces::hud {

// The options and fast-forward buttons. Dispatches HudEvent "openoptionspanel" for the
// options button, and for the fast-forward button "fastforward_activated" while it does not
// show as activated, "fastforward_deactivated" while it does.
class TopPanelUI : public PanelBase {
public:
    // The look of the fast-forward button; only the stage changes it, when fast forward does.
    virtual bool FastForwardActivated() const = 0;
    virtual void SetFastForwardActivated(bool activated) = 0;
};

}  // namespace tavorin::interfaces::hud
