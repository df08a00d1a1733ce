#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscriptions.hpp"

namespace tavorin::platform::animation {
class Bone;
}
namespace tavorin::platform::display {
class DisplayObject;
class TapGesture;
}  // namespace tavorin::platform::display

namespace tavorin::utils {

// A round button drawn by a bone that holds a "RoundButton" armature (bones "IconBack",
// "Icon" and "IconBackActivated"), with its icon on a bone of its own: the icon moves into
// "Icon", fitted into half the back and centred, white and untouchable. A tap on the button
// dispatches HudEvent "button_clicked" without parameters. The owner sets Activated (the
// button never changes it itself) and calls Dispose().
class RoundButton : public platform::core::EventDispatcher {
public:
    static constexpr std::uint32_t ICON_COLOR_STANDARD = 0xFFFFFF;
    static constexpr std::uint32_t ICON_COLOR_ACTIVATED = 0x171000;

    // Both bones are required. Some screens pass a third argument; the button takes it and
    // starts not activated all the same.
    RoundButton(platform::animation::Bone* button, platform::animation::Bone* icon, bool activateButton = false);
    ~RoundButton() override;

    bool Activated() const { return activated_; }
    // Shows "IconBackActivated" and darkens the icon, or hides it and whitens the icon.
    void setActivated(bool activated);

    void Dispose();

private:
    void fitIcon();

    platform::animation::Bone* button_;
    platform::animation::Bone* icon_;
    std::shared_ptr<platform::display::DisplayObject> iconImage_;
    std::unique_ptr<platform::display::TapGesture> tap_;
    platform::core::Subscriptions subscriptions_;
    bool activated_ = false;
};

}  // namespace tavorin::utils
