/*
 * Turns two bones into a tappable button: the constructor checks their displays, fitIcon moves the
 * icon into the button, and a recognized tap goes out as the button's own event. A null button_
 * marks a button that does not work, either because a display was missing or because Dispose() has
 * run. In that state setActivated still stores the flag but touches no display.
 */
#include "utils/RoundButton.hpp"

#include <algorithm>

#include "events/HudEvent.hpp"
#include "platform/animation/Bone.hpp"
#include "platform/animation/Slot.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TapGesture.hpp"

namespace tavorin::utils {

namespace {
constexpr const char* kWhere = "utils/RoundButton";
}

RoundButton::RoundButton(platform::animation::Bone* button, platform::animation::Bone* icon, bool /*activateButton*/)
    : button_(button), icon_(icon) {
    const auto buttonDisplay = button_ != nullptr ? button_->display() : nullptr;
    iconImage_ = icon_ != nullptr ? icon_->display() : nullptr;
    if (!buttonDisplay || !iconImage_) {
        platform::core::Log::trace(kWhere, "a round button needs a button bone and an icon bone, both with a display");
        // setActivated tests button_ alone before it uses iconImage_, so button_ must be null
        // whenever the icon image may be missing.
        button_ = icon_ = nullptr;
        return;
    }
    iconImage_->setTouchable(false);
    iconImage_->setColor(ICON_COLOR_STANDARD);
    fitIcon();
    tap_ = std::make_unique<platform::display::TapGesture>(*buttonDisplay);
    subscriptions_.listen(*tap_, platform::display::TapGesture::kRecognized, [this](platform::core::Event& e) {
        // Ends the gesture's own event here, so that listeners after this one do not answer the
        // same tap.
        e.stopImmediatePropagation();
        events::HudEvent clicked(events::HudEvent::BUTTON_CLICKED);
        dispatchEvent(clicked);
    });
    setActivated(false);
}

RoundButton::~RoundButton() { Dispose(); }

void RoundButton::fitIcon() {
    auto* back = button_->childBone("IconBack");
    auto* holderBone = button_->childBone("Icon");
    const auto backDisplay = back != nullptr ? back->display() : nullptr;
    auto holder = holderBone != nullptr ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(holderBone->display())
                                        : nullptr;
    if (!backDisplay || !holder) {
        platform::core::Log::trace(kWhere, "the button bone '" + button_->name() + "' has no \"IconBack\" or no \"Icon\" container");
        return;
    }
    const auto own = backDisplay->getBounds(backDisplay.get());
    const float w = own.width * back->global().scaleX, h = own.height * back->global().scaleY;
    holder->addChild(iconImage_);
    // The icon's own armature would place it again at its bone: it is the button's now.
    if (auto* slot = icon_->slot()) slot->setDisplay(nullptr);
    // An icon without a size would divide by zero below; it stays in the button at its own scale.
    if (iconImage_->width() <= 0 || iconImage_->height() <= 0) return;
    // The smaller ratio keeps the icon's proportions. With a 100 x 100 back, a 200 x 100 icon gets
    // min(50 / 200, 50 / 100) = 0.25, becomes 50 x 25 and is then placed at (25, 37.5).
    const float fit = std::min(0.5f * w / iconImage_->width(), 0.5f * h / iconImage_->height());
    iconImage_->setScaleX(iconImage_->scaleX() * fit);
    iconImage_->setScaleY(iconImage_->scaleY() * fit);
    iconImage_->setPosition(w / 2 - iconImage_->width() / 2, h / 2 - iconImage_->height() / 2);
}

void RoundButton::setActivated(bool activated) {
    activated_ = activated;
    if (button_ == nullptr) return;
    if (auto* lit = button_->childBone("IconBackActivated")) lit->setVisible(activated);
    iconImage_->setColor(activated ? ICON_COLOR_ACTIVATED : ICON_COLOR_STANDARD);
}

void RoundButton::Dispose() {
    // The listener captures this and hangs on the gesture, so it goes before the gesture does. A
    // second call finds nothing left to end, which matters because the destructor calls Dispose()
    // again after the owner has.
    subscriptions_.clear();
    if (tap_) tap_->Dispose();
    tap_.reset();
    button_ = icon_ = nullptr;
}

}  // namespace tavorin::utils
