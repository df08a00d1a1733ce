/*
 * Combines two buttons and two clipped texts into a switch whose layout follows one number, the
 * thumb position from 0 to 1. Touches, setSelected() and the slide tween all change that number
 * through setThumbPosition(), which asks for a new layout, and draw() then places the thumb and
 * both texts from it. The selected state is kept apart from the position: it changes at once,
 * while the thumb may still be sliding.
 */
#include "platform/ui/ToggleSwitch.hpp"

#include <algorithm>
#include <cmath>

#include "platform/animation/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/StageServices.hpp"
#include "platform/ui/StyleNames.hpp"
#include "platform/ui/TextRenderer.hpp"

namespace tavorin::platform::ui {

namespace {
// How far a touch moves before it drags the thumb instead of tapping the switch.
constexpr float kDragThreshold = 4;
}  // namespace

ToggleSwitch::ToggleSwitch()
    : track_(std::make_shared<Button>()),
      thumb_(std::make_shared<Button>()),
      onClip_(std::make_shared<display::Sprite>()),
      offClip_(std::make_shared<display::Sprite>()),
      onLabel_(std::make_shared<TextRenderer>()),
      offLabel_(std::make_shared<TextRenderer>()) {
    track_->addStyleName(StyleNames::TOGGLE_SWITCH_ON_TRACK);
    thumb_->addStyleName(StyleNames::TOGGLE_SWITCH_THUMB);
    onLabel_->setOnFormatChange([this] { invalidate(INVALID_STYLES); });
    offLabel_->setOnFormatChange([this] { invalidate(INVALID_STYLES); });
    onClip_->addChild(onLabel_);
    offClip_->addChild(offLabel_);
    onClip_->setTouchable(false);
    offClip_->setTouchable(false);
    // The order of adding is the stacking order: track at the bottom, texts over it, thumb on top.
    addChild(track_);
    addChild(onClip_);
    addChild(offClip_);
    addChild(thumb_);
    for (auto* part : {track_.get(), thumb_.get()})
        part->addEventListener(RESIZE, [this](core::Event&) {
            // draw() resizes the track itself; without this test that resize would mark the switch
            // invalid again in the middle of its own validation.
            if (!isValidating()) invalidate(INVALID_SIZE);
        }, this);
    onTouches([this](const display::TouchEvent& e) { onTouch(e); });
}

void ToggleSwitch::setSelected(bool selected, bool animate) {
    const bool changed = selected != selected_;
    selected_ = selected;
    // This runs even when the state stays the same: a thumb let go at 0.3 on a switch that is off
    // must still return to 0.
    moveThumbTo(selected ? 1.0f : 0.0f, animate);
    if (changed) dispatchEventWith(CHANGE);
}

void ToggleSwitch::setOnText(std::string text) {
    onLabel_->setText(std::move(text));
    invalidate(INVALID_DATA);
}

void ToggleSwitch::setOffText(std::string text) {
    offLabel_->setText(std::move(text));
    invalidate(INVALID_DATA);
}

void ToggleSwitch::setFontStyles(TextFormatPtr format) {
    fontStyles_ = std::move(format);
    invalidate(INVALID_STYLES);
}

void ToggleSwitch::setOnLabelFontStyles(TextFormatPtr format) {
    onFontStyles_ = std::move(format);
    invalidate(INVALID_STYLES);
}

void ToggleSwitch::setDisabledFontStyles(TextFormatPtr format) {
    disabledFontStyles_ = std::move(format);
    invalidate(INVALID_STYLES);
}

void ToggleSwitch::setEnabled(bool enabled) {
    track_->setEnabled(enabled);
    thumb_->setEnabled(enabled);
    Control::setEnabled(enabled);
}

// A switch 100 wide with a thumb 40 wide has 60 units of travel; a thumb as wide as the switch has
// none.
float ToggleSwitch::thumbRange() const { return std::max(0.0f, actualWidth() - thumb_->actualWidth()); }

void ToggleSwitch::setThumbPosition(float position) {
    // A drag can ask for a position beyond either end.
    thumbPosition_ = std::clamp(position, 0.0f, 1.0f);
    invalidate(INVALID_LAYOUT);
}

void ToggleSwitch::moveThumbTo(float position, bool animate) {
    // A slide still running would keep writing its own positions over the new one.
    slide_.kill();
    StageServices* services = StageServices::forObject(*this);
    // Without a stage there is no animation clock, so the thumb jumps to its place.
    if (!animate || services == nullptr || toggleDuration_ <= core::Duration::zero()) {
        setThumbPosition(position);
        return;
    }
    // The tween's functions hold a bare pointer to the switch, so the tween is bound to the
    // switch's alive token.
    slide_ = services->juggler().add(
        animation::Tween(this, toggleDuration_)
            .to(animation::Property::of("thumbPosition", [this] { return thumbPosition_; },
                                        [this](double v) { setThumbPosition(static_cast<float>(v)); }),
                position)
            .bind(aliveToken()));
}

void ToggleSwitch::draw() {
    const bool disabled = !isEnabled() && disabledFontStyles_;
    const TextFormatPtr off = disabled ? disabledFontStyles_ : fontStyles_;
    // A disabled format wins for both texts; otherwise the "on" text prefers its own format and
    // falls back to the common one. With no disabled format set, a disabled switch keeps its
    // normal formats.
    const TextFormatPtr on = disabled ? disabledFontStyles_ : (onFontStyles_ ? onFontStyles_ : fontStyles_);
    // setFormat() subscribes and applies anew, so it is called only when the record is a different
    // one.
    if (offLabel_->format() != off) offLabel_->setFormat(off);
    if (onLabel_->format() != on) onLabel_->setFormat(on);
    track_->validate();
    thumb_->validate();
    // The parts are validated first because their actual sizes are the measurements: a track of 90
    // x 30 and a thumb of 40 x 40 give 90 x 40.
    saveMeasurements(std::max(track_->actualWidth(), thumb_->actualWidth()),
                     std::max(track_->actualHeight(), thumb_->actualHeight()));
    // The switch may end up larger than its track measured, so the track is stretched to the final
    // size and validated again.
    track_->setSize(actualWidth(), actualHeight());
    track_->validate();
    const float thumbX = thumbRange() * thumbPosition_;
    thumb_->setPosition(thumbX, (actualHeight() - thumb_->actualHeight()) / 2);
    // Each text is centred on the part of the track the thumb leaves free on its side.
    auto place = [this](display::Sprite& clip, TextRenderer& label, float left, float right) {
        const Size size = label.measure();
        // A side the thumb covers shows nothing (not even the pixel a clip rounds out to).
        clip.setVisible(right - left >= 1);
        clip.setClipRect(display::Rectangle{left, 0, std::max(0.0f, right - left), actualHeight()});
        label.setWidth(size.width);
        label.setHeight(size.height);
        // Between 0 and 60, a text 20 wide starts at 20; one 80 wide starts at -10 and the clip
        // cuts it evenly on both sides.
        label.setPosition((left + right - size.width) / 2, (actualHeight() - size.height) / 2);
    };
    place(*onClip_, *onLabel_, 0, thumbX);
    // At width 100 with a thumb of 40 in position 1, the "on" text gets 0 to 60 and the "off" text
    // 100 to 100, which hides it.
    place(*offClip_, *offLabel_, thumbX + thumb_->actualWidth(), actualWidth());
}

void ToggleSwitch::onTouch(const display::TouchEvent& event) {
    if (!isEnabled()) return;
    // One touch is followed at a time. Its start records where the thumb stands, even halfway
    // through a slide, so a drag continues from there.
    if (touchId_ < 0) {
        const display::Touch* touch = event.getTouch(*this, display::TouchPhase::Began);
        if (touch == nullptr) return;
        touchId_ = touch->id;
        touchStartX_ = touch->globalX;
        thumbStart_ = thumbPosition_;
        dragging_ = false;
        slide_.kill();
        return;
    }
    const display::Touch* it = touchWithId(event, touchId_);
    if (it == nullptr) return;
    // The drag is measured in the switch's own units, whatever scale it is shown at.
    const float dx = globalToLocal({it->globalX, 0}).x - globalToLocal({touchStartX_, 0}).x;
    // Once set, the flag stays for the rest of the touch, so a drag that returns to its start does
    // not end as a tap.
    if (std::fabs(dx) > kDragThreshold) dragging_ = true;
    // With 60 units of travel, a drag of 45 from position 0 gives 0.75. The range test keeps a
    // switch without travel from dividing by zero.
    if (dragging_ && thumbRange() > 0) setThumbPosition(thumbStart_ + dx / thumbRange());
    if (it->phase != display::TouchPhase::Ended) return;
    // The touch is released before setSelected(), whose "change" listeners run inside that call.
    touchId_ = -1;
    // A drag let go at exactly 0.5 counts as on; a tap simply flips the state.
    setSelected(dragging_ ? thumbPosition_ >= 0.5f : !selected_, true);
}

void ToggleSwitch::Dispose() {
    slide_.kill();
    Control::Dispose();
}

}  // namespace tavorin::platform::ui
