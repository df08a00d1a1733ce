#pragma once

#include "platform/display/Sprite.hpp"

namespace tavorin::stages {
struct StageAsset;
}
namespace tavorin::interfaces::hud {
class HudUI;
}

namespace tavorin::interfaces::stageui {

// The screen of one running stage, built with the stage. The root adds it to its game layer
// and takes it off before the stage is disposed; the message queue adds its ticker bubbles to
// it. From SetAsset on it relays the anatomy panel's "systembar_clicked" as its own event and
// routes the HUD to the stage: fast forward, the options with their quit confirmation, and
// the purchases of the health-conditions screen (each followed, 1 s later, by the condition's
// evolve sound).
class StageUI : public platform::display::Sprite {
public:
    // Keeps the loaded visuals and their HUD and lays the screen out.
    virtual void SetAsset(stages::StageAsset& stageAsset) = 0;
    // The HUD of the loaded stage; none before SetAsset.
    virtual hud::HudUI* Hud() const = 0;
    // The hidden, untouchable layer that holds the HUD texts.
    virtual platform::display::Sprite& HudTextSprite() = 0;
};

}  // namespace tavorin::interfaces::stageui
