#pragma once

#include "interfaces/headless/HeadlessPanel.hpp"
#include "interfaces/hud/TopPanelUI.hpp"

namespace tavorin::interfaces::headless {

class HeadlessTopPanelUI final : public HeadlessPanel<hud::TopPanelUI> {
public:
    bool FastForwardActivated() const override { return fastForwardActivated_; }
    void SetFastForwardActivated(bool activated) override { fastForwardActivated_ = activated; }

    // The player's taps.
    void TapOptions() { dispatchHud(events::HudEvent::OPENOPTIONSPANEL); }
    // The event follows the button's look, not the number of taps.
    void TapFastForward() {
        dispatchHud(fastForwardActivated_ ? events::HudEvent::FASTFORWARD_DEACTIVATED
                                          : events::HudEvent::FASTFORWARD_ACTIVATED);
    }

private:
    bool fastForwardActivated_ = false;
};

}  // namespace tavorin::interfaces::headless
