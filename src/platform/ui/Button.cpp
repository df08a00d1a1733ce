/*
 * Draws a labelled button and turns touches into presses. Setters store values and invalidate; the
 * next draw() picks skin and format for the current state, measures label, icon and side item,
 * saves the size and hands the parts to layoutContent(). onTouch() follows one finger by touchId_
 * and changes the look through setState(), which leads back to draw(). Both halves meet in state_,
 * which currentState() overrides with Disabled while the button is off.
 */
#include "platform/ui/Button.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/TouchEvent.hpp"
#include "platform/ui/Scroller.hpp"
#include "platform/ui/TextRenderer.hpp"

namespace tavorin::platform::ui {

namespace {

// An infinite gap takes no room when measuring: it only pushes its part to the edge.
float measuredGap(float gap) { return std::isfinite(gap) ? gap : 0; }

}  // namespace

Button::Button(std::string label) : text_(std::make_shared<TextRenderer>(std::move(label))) {
    // A format changed on the renderer itself, reachable through labelRenderer(), bypasses the
    // setters here, so this callback marks the styles stale for it.
    text_->setOnFormatChange([this] { invalidate(INVALID_STYLES); });
    addChild(text_);
    onTouches([this](const display::TouchEvent& e) { onTouch(e); });
}

const std::string& Button::label() const { return text_->text(); }

void Button::setLabel(std::string label) {
    if (label == text_->text()) return;
    text_->setText(std::move(label));
    invalidate(INVALID_DATA);
}

void Button::setDefaultSkin(std::shared_ptr<display::DisplayObject> skin) {
    defaultSkin_ = std::move(skin);
    // The size is taken now, before draw() stretches the skin to the button. Read later it would
    // give the stretched size, and a button that once grew could not shrink again.
    defaultSkinSize_ = defaultSkin_ ? sizeOf(*defaultSkin_) : Size{};
    invalidate(INVALID_SKIN);
}

void Button::setSkinForState(State state, std::shared_ptr<display::DisplayObject> skin) {
    // Null removes the entry, so skinFor() falls back to the default skin instead of finding an
    // empty one.
    if (skin)
        stateSkins_[state] = std::move(skin);
    else
        stateSkins_.erase(state);
    invalidate(INVALID_SKIN);
}

void Button::clearSkins() {
    defaultSkin_.reset();
    defaultSkinSize_ = {};
    stateSkins_.clear();
    invalidate(INVALID_SKIN);
}

void Button::setFontStyles(TextFormatPtr format) {
    fontStyles_ = std::move(format);
    invalidate(INVALID_STYLES);
}

void Button::setDisabledFontStyles(TextFormatPtr format) {
    disabledFontStyles_ = std::move(format);
    invalidate(INVALID_STYLES);
}

void Button::setFontStylesForState(State state, TextFormatPtr format) {
    // Null erases here too: formatFor() would return a stored null rather than go on to its
    // fallbacks.
    if (format)
        stateFormats_[state] = std::move(format);
    else
        stateFormats_.erase(state);
    invalidate(INVALID_STYLES);
}

void Button::showPart(std::shared_ptr<display::DisplayObject>& slot, std::shared_ptr<display::DisplayObject> part,
                      int index) {
    if (part) part->setTouchable(false);
    replacePart(slot, std::move(part), index);
}

void Button::setIcon(std::shared_ptr<display::DisplayObject> icon) { showPart(icon_, std::move(icon), -1); }

void Button::setIconPosition(RelativePosition position) {
    iconPosition_ = position;
    invalidate(INVALID_LAYOUT);
}

void Button::setSideItem(std::shared_ptr<display::DisplayObject> item, RelativePosition position, float gap) {
    sidePosition_ = position;
    sideGap_ = gap;
    showPart(sideItem_, std::move(item), -1);
    invalidate(INVALID_LAYOUT);
}

void Button::setGap(float gap) {
    gap_ = gap;
    invalidate(INVALID_LAYOUT);
}

void Button::setHorizontalAlign(HorizontalAlign align) {
    hAlign_ = align;
    invalidate(INVALID_LAYOUT);
}

void Button::setVerticalAlign(VerticalAlign align) {
    vAlign_ = align;
    invalidate(INVALID_LAYOUT);
}

void Button::setLabelOffsetX(float offset) {
    labelOffsetX_ = offset;
    invalidate(INVALID_LAYOUT);
}

void Button::setLabelOffsetY(float offset) {
    labelOffsetY_ = offset;
    invalidate(INVALID_LAYOUT);
}

// Disabled comes from isEnabled() and wins over whatever state_ holds.
Button::State Button::currentState() const { return isEnabled() ? state_ : State::Disabled; }

void Button::setState(State state) {
    if (state == state_) return;
    state_ = state;
    invalidate(INVALID_STATE);
}

void Button::setEnabled(bool enabled) {
    // Drops a press in progress. onTouch() ignores events while disabled, so the release would go
    // unseen, and after enabling the old id would still be followed and shut out new touches.
    if (!enabled) {
        touchId_ = -1;
        state_ = State::Up;
    }
    Control::setEnabled(enabled);
}

std::shared_ptr<display::DisplayObject> Button::skinFor(State state) const {
    const auto it = stateSkins_.find(state);
    return it != stateSkins_.end() ? it->second : defaultSkin_;
}

TextFormatPtr Button::formatFor(State state) const {
    if (const auto it = stateFormats_.find(state); it != stateFormats_.end()) return it->second;
    if (state == State::Disabled && disabledFontStyles_) return disabledFontStyles_;
    return fontStyles_;
}

void Button::draw() {
    const State state = currentState();
    showPart(shownSkin_, skinFor(state), 0);
    const TextFormatPtr format = formatFor(state);
    // Pointers are compared, not contents, so the renderer is handed a format only when a
    // different object applies.
    if (text_->format() != format) text_->setFormat(format);

    const Size labelSize = text_->text().empty() ? Size{} : text_->measure();
    std::vector<Part> parts;
    for (auto [object, position, gap] : {std::tuple{icon_.get(), iconPosition_, gap_},
                                         std::tuple{sideItem_.get(), sidePosition_, sideGap_}})
        if (object != nullptr) {
            const Size size = sizeOf(*object);
            parts.push_back({object, size.width, size.height, gap, position});
        }
    float contentWidth = labelSize.width, contentHeight = labelSize.height;
    for (const Part& part : parts) {
        // Widths add up while the height takes the tallest. A label 60 wide with an icon 20 wide
        // at gap 5 gives 85; at an infinite gap it gives 80.
        contentWidth += part.width + (labelSize.width > 0 ? measuredGap(part.gap) : 0);
        contentHeight = std::max(contentHeight, part.height);
    }
    const Size skin = defaultSkin_ ? defaultSkinSize_ : (shownSkin_ ? sizeOf(*shownSkin_) : Size{});
    // Saved before the lines below read actualWidth() and actualHeight(): skin and parts are
    // fitted to the button's final size, not to the content's.
    saveMeasurements(std::max(paddingLeft() + contentWidth + paddingRight(), skin.width),
                     std::max(paddingTop() + contentHeight + paddingBottom(), skin.height));
    if (shownSkin_) {
        shownSkin_->setPosition(0, 0);
        shownSkin_->setWidth(actualWidth());
        shownSkin_->setHeight(actualHeight());
    }
    layoutContent(parts, labelSize.width, labelSize.height);
}

void Button::layoutContent(const std::vector<Part>& parts, float labelWidth, float labelHeight) {
    float left = paddingLeft(), right = actualWidth() - paddingRight();
    const float top = paddingTop(), innerHeight = actualHeight() - top - paddingBottom();
    auto yFor = [&](float h) {
        if (vAlign_ == VerticalAlign::Top) return top;
        if (vAlign_ == VerticalAlign::Bottom) return top + innerHeight - h;
        return top + (innerHeight - h) / 2;
    };
    // Parts with an infinite gap go to their edge; the others travel with the label as one block.
    std::vector<const Part*> before, after;
    for (const Part& part : parts) {
        const bool leftSide = part.position == RelativePosition::Left;
        // A part placed at an edge moves that edge inward, so the next one on the same side lands
        // beside it and the block gets the room that remains.
        if (!std::isfinite(part.gap) || labelWidth <= 0) {
            if (leftSide) {
                part.object->setPosition(left, yFor(part.height));
                left += part.width;
            } else {
                right -= part.width;
                part.object->setPosition(right, yFor(part.height));
            }
            continue;
        }
        (leftSide ? before : after).push_back(&part);
    }
    // With 180 of room from left = 10, a centred label of 60 and a left icon of 20 at gap 5 make a
    // block of 85: x starts at 10 + 95 / 2 = 57.5 and the label lands at 82.5.
    float blockWidth = labelWidth;
    for (const Part* p : before) blockWidth += p->width + p->gap;
    for (const Part* p : after) blockWidth += p->width + p->gap;
    const float room = right - left;
    float x = left;
    if (hAlign_ == HorizontalAlign::Center) x = left + (room - blockWidth) / 2;
    if (hAlign_ == HorizontalAlign::Right) x = right - blockWidth;
    for (const Part* p : before) {
        p->object->setPosition(x, yFor(p->height));
        x += p->width + p->gap;
    }
    text_->setWidth(std::max(labelWidth, 0.0f));
    text_->setHeight(labelHeight);
    // The offsets shift the text alone; x goes on without them, so the parts keep their places.
    text_->setPosition(x + labelOffsetX_, yFor(labelHeight) + labelOffsetY_);
    x += labelWidth;
    for (const Part* p : after) {
        x += p->gap;
        p->object->setPosition(x, yFor(p->height));
        x += p->width;
    }
}

bool Button::isInside(float globalX, float globalY) const {
    const display::Point local = globalToLocal({globalX, globalY});
    // A small button takes touches in a larger area centred on it. At 60 by 30 with a minimum of
    // 80 by 80, the area starts at (-10, -25) in local coordinates.
    const float w = std::max(actualWidth(), minTouchWidth()), h = std::max(actualHeight(), minTouchHeight());
    return display::Rectangle{(actualWidth() - w) / 2, (actualHeight() - h) / 2, w, h}.contains(local);
}

bool Button::claimedByScroller(int touchId) const {
    // The whole parent chain is searched, so an outer scroller counts as well as the nearest one.
    for (const display::DisplayObject* o = parent(); o != nullptr; o = o->parent())
        if (const auto* scroller = dynamic_cast<const Scroller*>(o); scroller != nullptr && scroller->claimsTouch(touchId))
            return true;
    return false;
}

void Button::onTouch(const display::TouchEvent& event) {
    if (!isEnabled()) return;
    // Every path in this branch returns, so while one finger is followed another cannot start a
    // press.
    if (touchId_ >= 0) {
        const display::Touch* it = touchWithId(event, touchId_);
        if (it == nullptr) return;
        // Tested before the phases, so a release that ends a drag is dropped instead of counted as
        // a press.
        if (claimedByScroller(touchId_)) {
            touchId_ = -1;
            setState(State::Up);
            return;
        }
        const bool inside = isInside(it->globalX, it->globalY);
        // Sliding off shows Up but keeps the id, so sliding back shows Down again; where the
        // finger is at release decides.
        if (it->phase == display::TouchPhase::Moved) setState(inside ? State::Down : State::Up);
        if (it->phase != display::TouchPhase::Ended) return;
        // The press is wound up before trigger(), whose listeners may disable or dispose the
        // button. No member is touched after it.
        touchId_ = -1;
        setState(State::Up);
        if (inside) trigger();
        return;
    }
    const display::Touch* touch = event.getTouch(*this);
    if (touch == nullptr) {
        setState(State::Up);  // the pointer hovered off
        return;
    }
    if (touch->phase == display::TouchPhase::Began) {
        touchId_ = touch->id;
        setState(State::Down);
    } else if (touch->phase == display::TouchPhase::Hover) {
        setState(State::Hover);
    }
}

void Button::trigger() { dispatchEventWith(TRIGGERED); }

void Button::Dispose() {
    // Skins and parts are let go, but text_ stays, since label() reads it without a null check.
    defaultSkin_.reset();
    stateSkins_.clear();
    shownSkin_.reset();
    icon_.reset();
    sideItem_.reset();
    Control::Dispose();
}

}  // namespace tavorin::platform::ui
