/*
 * Turns a range, a page and a value into the length and place of a thumb, and drags of that thumb
 * back into values. The setters only store clamped numbers and invalidate; draw() then measures
 * the thumb, and both drawing and dragging share the same length calculation, so the thumb keeps
 * pace with the finger. Only a drag dispatches CHANGE, which lets an owner push its position in
 * without hearing it back.
 */
#include "platform/ui/SimpleScrollBar.hpp"

#include <algorithm>
#include <limits>

#include "platform/display/TouchEvent.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/StyleNames.hpp"

namespace tavorin::platform::ui {

SimpleScrollBar::SimpleScrollBar() : thumb_(std::make_shared<Button>()) {
    thumb_->addStyleName(StyleNames::SIMPLE_SCROLL_BAR_THUMB);
    setHitsOwnArea(false);
    addChild(thumb_);
    onTouches([this](const display::TouchEvent& e) { onTouch(e); }, thumb_.get());
}

void SimpleScrollBar::setDirection(Direction direction) {
    direction_ = direction;
    invalidate(INVALID_LAYOUT);
}

void SimpleScrollBar::setRange(float minimum, float maximum, float page) {
    if (minimum == minimum_ && maximum == maximum_ && page == page_) return;
    minimum_ = minimum;
    // The maximum is raised to the minimum first because std::clamp needs ordered bounds. A value
    // pulled in by a shrinking range changes silently.
    maximum_ = std::max(minimum, maximum);
    page_ = std::max(0.0f, page);
    value_ = std::clamp(value_, minimum_, maximum_);
    invalidate(INVALID_DATA);
}

void SimpleScrollBar::setValue(float value) {
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    value_ = value;
    invalidate(INVALID_DATA);
}

float SimpleScrollBar::trackLength() const {
    return direction_ == Direction::Vertical ? actualHeight() - paddingTop() - paddingBottom() : actualWidth() - paddingLeft() - paddingRight();
}

float SimpleScrollBar::thumbLength() const {
    const float track = std::max(0.0f, trackLength());
    const float range = maximum_ - minimum_;
    // With a track of 200, a range of 300 and a page of 100 the share is 100 / 400, giving a thumb
    // of 50 unless its natural length is greater. An empty range with no page would divide zero by
    // zero, so it counts as fully in view.
    const float share = range + page_ > 0 ? page_ / (range + page_) : 1;
    return std::min(track, std::max(thumbNatural_, track * share));
}

void SimpleScrollBar::draw() {
    const bool vertical = direction_ == Direction::Vertical;
    // The thumb's own size (its skin's) is its thickness and its shortest length.
    thumb_->setSize(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN());
    // Measured with its size unset; otherwise the length given by the last draw would come back as
    // the natural one and the thumb could not shrink again.
    thumb_->validate();
    const float thumbCross = vertical ? thumb_->actualWidth() : thumb_->actualHeight();
    const float thumbMain = vertical ? thumb_->actualHeight() : thumb_->actualWidth();
    thumbNatural_ = thumbMain;
    if (vertical)
        saveMeasurements(paddingLeft() + thumbCross + paddingRight(), paddingTop() + thumbMain + paddingBottom());
    else
        saveMeasurements(paddingLeft() + thumbMain + paddingRight(), paddingTop() + thumbCross + paddingBottom());
    const float range = maximum_ - minimum_;
    thumb_->setVisible(range > 0);
    const float length = thumbLength();
    // The thumb travels only the track it leaves free: at value 150 of 0 to 300, a thumb of 50 on
    // a track of 200 sits at 150 * 150 / 300 = 75.
    const float along = range > 0 ? (trackLength() - length) * (value_ - minimum_) / range : 0;
    if (vertical) {
        thumb_->setSize(actualWidth() - paddingLeft() - paddingRight(), length);
        thumb_->setPosition(paddingLeft(), paddingTop() + along);
    } else {
        thumb_->setSize(length, actualHeight() - paddingTop() - paddingBottom());
        thumb_->setPosition(paddingLeft() + along, paddingTop());
    }
}

void SimpleScrollBar::onTouch(const display::TouchEvent& event) {
    if (!isEnabled()) return;
    auto along = [this](const display::Touch& t) {
        const display::Point p = globalToLocal({t.globalX, t.globalY});
        return direction_ == Direction::Vertical ? p.y : p.x;
    };
    if (touchId_ < 0) {
        if (const display::Touch* began = event.getTouch(*thumb_, display::TouchPhase::Began)) {
            touchId_ = began->id;
            touchStart_ = along(*began);
            valueStart_ = value_;
        }
        return;
    }
    const display::Touch* it = touchWithId(event, touchId_);
    if (it == nullptr) return;
    const float free = trackLength() - thumbLength();
    if (free > 0) {
        const float before = value_;
        // Reckoned from where the drag began, not from the last move, so clamping at an end adds
        // no drift. With 150 of free track and a range of 300, 15 units of finger travel change
        // the value by 30.
        setValue(valueStart_ + (along(*it) - touchStart_) * (maximum_ - minimum_) / free);
        if (value_ != before) dispatchEventWith(CHANGE);
    }
    if (it->phase == display::TouchPhase::Ended) touchId_ = -1;
}

}  // namespace tavorin::platform::ui
