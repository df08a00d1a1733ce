/*
 * Turns a bone's armature into a button that reacts to touch by itself. The constructor puts a
 * label over one child bone, finds the two that carry the looks and listens for touches on the
 * bone's display; onTouch then swaps the looks, scales the display and plays the click. Without a
 * display there is no label and no listener, and button_ stays null.
 */
#include "utils/OrangeButton.hpp"

#include "interfaces/MorbanaTheme.hpp"
#include "platform/animation/Bone.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/TouchEvent.hpp"
#include "sounds/SoundManager.hpp"
#include "utils/BoneTitle.hpp"

namespace tavorin::utils {

using platform::display::TouchPhase;

OrangeButton::OrangeButton(platform::animation::Bone* buttonBone, std::string text) : button_(buttonBone) {
    const auto display = button_ != nullptr ? button_->display() : nullptr;
    if (!display) {
        platform::core::Log::trace("utils/OrangeButton", "no button bone with a display for '" + text + "'");
        button_ = nullptr;
        return;
    }
    label_ = std::make_unique<BoneTitle>(button_->childBone("Text"), std::move(text),
                                         interfaces::MorbanaTheme::OrangeButtonTextFormat);
    pressed_ = button_->childBone("Pressed");
    normal_ = button_->childBone("Normal");
    showPressed(false);
    subscriptions_.listen(*display, platform::display::TouchEvent::kType,
                          [this](platform::core::Event& e) { onTouch(static_cast<platform::display::TouchEvent&>(e)); });
    // This scale is the one a press shrinks from and a release returns to.
    const auto& g = button_->global();
    display->setScale(g.scaleX);
    display->setPosition(g.x, g.y);
}

OrangeButton::~OrangeButton() { Dispose(); }

void OrangeButton::showPressed(bool pressed) {
    for (auto [bone, shown] : {std::pair{pressed_, pressed}, std::pair{normal_, !pressed}})
        if (bone != nullptr)
            if (auto d = bone->display()) d->setVisible(shown);
}

void OrangeButton::onTouch(platform::display::TouchEvent& event) {
    event.stopPropagation();
    if (button_ == nullptr) return;
    auto display = button_->display();
    if (event.getTouch(*display, TouchPhase::Began)) {
        showPressed(true);
        // Kept so that the release can restore it: 0.5 goes to 0.465 while pressed and back to
        // 0.5.
        scaleBeforePress_ = display->scaleX();
        display->setScale(PRESSED_SCALE * scaleBeforePress_);
    } else if (event.getTouch(*display, TouchPhase::Ended)) {
        showPressed(false);
        display->setScale(scaleBeforePress_);
        // The sound belongs to the stage's assets: on the home screen there is none to play.
        auto& sounds = sounds::SoundManager::getInstance();
        if (sounds.soundIsAdded(CLICK_SOUND)) sounds.playSound(CLICK_SOUND);
    }
}

void OrangeButton::Dispose() {
    // The listener captures this, so it is removed before the label and bones it works with are
    // let go. A second call finds nothing left to do.
    subscriptions_.clear();
    if (label_) label_->Dispose();
    label_.reset();
    button_ = pressed_ = normal_ = nullptr;
}

}  // namespace tavorin::utils
