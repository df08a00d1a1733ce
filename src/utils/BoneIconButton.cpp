/*
 * Cross-fades two images found under an icon bone, one for each state of the icon. The constructor
 * looks both up by bone name and settles on the deactivated look; Activate and Deactivate then
 * both go through fade, which holds the two tween handles. A missing bone or image costs one log
 * line and leaves that half of the icon out.
 */
#include "utils/BoneIconButton.hpp"

#include "platform/animation/Bone.hpp"
#include "platform/animation/DisplayProperty.hpp"
#include "platform/core/Log.hpp"
#include "utils/StageTween.hpp"

namespace tavorin::utils {

using platform::animation::DisplayProperty;

BoneIconButton::BoneIconButton(platform::animation::Bone* iconBone) : iconBone_(iconBone) {
    auto part = [this](const char* name) {
        auto* bone = iconBone_ != nullptr ? iconBone_->childBone(name) : nullptr;
        auto display = bone != nullptr ? bone->display() : nullptr;
        if (!display)
            platform::core::Log::trace("utils/BoneIconButton", std::string("the icon bone has no child bone '") + name +
                                                                   "' with an image");
        return display;
    };
    activated_ = part("Activated");
    deactivated_ = part("Deactivated");
    BoneIconButton::Deactivate(0);
}

BoneIconButton::~BoneIconButton() { BoneIconButton::Dispose(); }

std::shared_ptr<platform::display::DisplayObject> BoneIconButton::Icon() const {
    return iconBone_ != nullptr ? iconBone_->display() : nullptr;
}

void BoneIconButton::Activate(double speed) { fade(speed, 1); }

void BoneIconButton::Deactivate(double speed) { fade(speed, 0); }

void BoneIconButton::fade(double speed, float activatedAlpha) {
    const std::shared_ptr<platform::display::DisplayObject>* images[] = {&activated_, &deactivated_};
    // The two alphas add up to 1: Activate gives 1 and 0, Deactivate gives 0 and 1.
    const float alphas[] = {activatedAlpha, 1 - activatedAlpha};
    for (int i = 0; i < 2; ++i) {
        // Killed before the alpha is set, or a fade still running would write over the new value.
        fades_[i].kill();
        auto& image = *images[i];
        if (!image) continue;
        if (speed <= 0) {
            image->setAlpha(alphas[i]);
            continue;
        }
        fades_[i] = StageTween::Run(*image, DisplayProperty::tween(*image, platform::core::Seconds(speed))
                                                .to(DisplayProperty::alpha(*image), alphas[i]));
    }
}

void BoneIconButton::Dispose() {
    for (auto& f : fades_) f.kill();
}

}  // namespace tavorin::utils
