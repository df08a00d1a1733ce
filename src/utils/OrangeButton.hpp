#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscriptions.hpp"

namespace tavorin::platform::animation {
class Bone;
}
namespace tavorin::platform::display {
class TouchEvent;
}

namespace tavorin::utils {

class BoneTitle;

// A push button drawn by a bone that holds an "OrangeButton" armature (child bones "Text",
// "Pressed" and "Normal"): a label over "Text", the pressed look and a slightly smaller
// scale while touched, and the click sound on release. It reports nothing: a screen puts its
// own tap gesture on the same display and acts on that. The owner calls Dispose().
class OrangeButton : public platform::core::EventDispatcher {
public:
    static inline const std::string CLICK_SOUND = "sound_hud_bottompanel_buttonclick";
    static constexpr float PRESSED_SCALE = 0.93f;

    OrangeButton(platform::animation::Bone* buttonBone, std::string text);
    ~OrangeButton() override;

    BoneTitle* Label() const { return label_.get(); }
    void Dispose();

private:
    void onTouch(platform::display::TouchEvent& event);
    void showPressed(bool pressed);

    platform::animation::Bone* button_;
    platform::animation::Bone* pressed_ = nullptr;
    platform::animation::Bone* normal_ = nullptr;
    std::unique_ptr<BoneTitle> label_;
    platform::core::Subscriptions subscriptions_;
    float scaleBeforePress_ = 1;
};

}  // namespace tavorin::utils
