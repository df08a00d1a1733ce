/*
 * Records the emergency room display as a visible flag and a count of starts, and takes no touch
 * whether shown or hidden.
 */
#pragma once

#include "interfaces/headless/HeadlessPanel.hpp"
#include "interfaces/hud/EmergencyRoomUI.hpp"

namespace tavorin::interfaces::headless {

class HeadlessEmergencyRoomUI final : public HeadlessPanel<hud::EmergencyRoomUI> {
public:
    HeadlessEmergencyRoomUI() {
        setVisible(false);
        setTouchable(false);
    }

    void Start() override {
        // Counts calls, so a second Start without a Stop between them counts too.
        ++starts_;
        setVisible(true);
    }
    void Stop() override { setVisible(false); }

    // How often its "Start" animation was played.
    int Starts() const { return starts_; }

private:
    int starts_ = 0;
};

}  // namespace tavorin::interfaces::headless
