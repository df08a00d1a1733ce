#pragma once

#include <memory>
#include <optional>
#include <string>

#include "events/HudEvent.hpp"
#include "platform/display/Sprite.hpp"

namespace tavorin::interfaces::headless {

// What every panel of the headless interface shares: an empty container where the drawn
// panel's armature would be, and the HUD events its taps send. The headless views draw
// nothing; they keep what the stage shows on them and let a test act as the player.
template <class Panel>
class HeadlessPanel : public Panel {
public:
    HeadlessPanel() : armature_(std::make_shared<platform::display::Sprite>()) { this->addChild(armature_); }

    platform::display::DisplayObject& PanelArmature() override { return *armature_; }

protected:
    void dispatchHud(const std::string& type, std::optional<events::HudEventParams> params = std::nullopt) {
        events::HudEvent event(type, std::move(params));
        this->dispatchEvent(event);
    }

private:
    std::shared_ptr<platform::display::Sprite> armature_;
};

}  // namespace tavorin::interfaces::headless
