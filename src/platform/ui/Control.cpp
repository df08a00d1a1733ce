/*
 * Collects property changes as bits in flags_ and redraws the control once for all of them.
 * invalidate() records the bits and enters the control in its stage's validation queue; without a
 * stage they wait until "addedToStage". validate() then moves the bits to drawing_ and runs
 * draw(), where a subclass reports its size through saveMeasurements(), which may dispatch
 * "resize". Bounds and touch tests read that actual size, so they are only as fresh as the last
 * validation or explicit size.
 */
#include "platform/ui/Control.hpp"

#include <algorithm>

#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/ui/StageServices.hpp"
#include "platform/ui/ValidationQueue.hpp"

namespace tavorin::platform::ui {

Control::Control() {
    addEventListener("addedToStage", [this](core::Event&) {
        if (flags_ != 0) queueIfOnStage();
    }, this);
}

Control::~Control() = default;

void Control::addStyleName(const std::string& name) {
    if (!hasStyleName(name)) styleNames_.push_back(name);
}

void Control::removeStyleName(std::string_view name) { std::erase(styleNames_, name); }

bool Control::hasStyleName(std::string_view name) const {
    return std::find(styleNames_.begin(), styleNames_.end(), name) != styleNames_.end();
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    invalidate(INVALID_STATE);
}

namespace {
// NaN never equals itself, so a plain comparison would take setting NaN over NaN for a change and
// invalidate each time.
bool same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}  // namespace

void Control::setWidth(float width) {
    if (same(width, explicitWidth_)) return;
    explicitWidth_ = width;
    // An explicit width counts at once, unclamped, so it can be read before the next draw. NaN
    // keeps the old actual width until the control measures itself again.
    if (!std::isnan(width) && width != actualWidth_) {
        actualWidth_ = width;
        dispatchEventWith(RESIZE);
    }
    invalidate(INVALID_SIZE);
}

void Control::setHeight(float height) {
    if (same(height, explicitHeight_)) return;
    explicitHeight_ = height;
    if (!std::isnan(height) && height != actualHeight_) {
        actualHeight_ = height;
        dispatchEventWith(RESIZE);
    }
    invalidate(INVALID_SIZE);
}

void Control::setSize(float width, float height) {
    setWidth(width);
    setHeight(height);
}

void Control::setMinWidth(float v) {
    minWidth_ = v;
    invalidate(INVALID_SIZE);
}

void Control::setMinHeight(float v) {
    minHeight_ = v;
    invalidate(INVALID_SIZE);
}

void Control::setMaxWidth(float v) {
    maxWidth_ = v;
    invalidate(INVALID_SIZE);
}

void Control::setMaxHeight(float v) {
    maxHeight_ = v;
    invalidate(INVALID_SIZE);
}

void Control::invalidate(unsigned flags) {
    flags_ |= flags;
    // During draw() the bits only gather; validate() queues the control again once draw() has
    // returned.
    if (validating_) return;
    queueIfOnStage();
    // New content, format or skin can change what a control needs: the control it sits in (which
    // may have sized it) measures again. Not while that one is drawing: it is the one changing it.
    if ((flags & (INVALID_DATA | INVALID_STYLES | INVALID_SKIN)) == 0) return;
    // INVALID_SIZE is not one of the three flags tested above, so the report stops at the nearest
    // owner and does not climb further by itself.
    if (Control* owner = parentControl(); owner != nullptr && !owner->validating_) owner->invalidate(INVALID_SIZE);
}

bool Control::isInvalid(unsigned flags) const { return ((validating_ ? drawing_ : flags_) & flags) != 0; }

void Control::queueIfOnStage() {
    if (queued_) return;
    if (display::Stage* st = stage()) StageServices::of(*st).validation().add(*this);
}

void Control::validate() {
    if (validating_ || flags_ == 0) return;
    if (!initialized_) {
        // Set before the call, so a validate() made from within initialize() cannot run it a
        // second time.
        initialized_ = true;
        initialize();
    }
    // A "resize" listener may drop the last reference to this control during draw(). The token
    // lives on the stack, so it can be checked without touching members.
    const auto alive = aliveToken();
    validating_ = true;
    // The bits move out before draw(), so those that draw() sets itself stay apart in flags_ and
    // are not lost.
    drawing_ = flags_;
    flags_ = 0;
    draw();
    if (alive.expired()) return;  // a listener of our own events let go of us
    drawing_ = 0;
    validating_ = false;
    // Whatever draw() invalidated again waits for the next pass.
    if (flags_ != 0) queueIfOnStage();
}

// std::clamp needs its lower bound not to exceed the upper. With minimum 100 and maximum 80, the
// minimum wins and the result is 100.
float Control::clampWidth(float w) const { return std::clamp(w, minWidth_, std::max(minWidth_, maxWidth_)); }

float Control::clampHeight(float h) const { return std::clamp(h, minHeight_, std::max(minHeight_, maxHeight_)); }

bool Control::saveMeasurements(float width, float height) {
    // Only a measured side is clamped: with minimum 50, a measured 30 becomes 50, while an
    // explicit 30 stays 30.
    const float w = needsWidth() ? clampWidth(width) : explicitWidth_;
    const float h = needsHeight() ? clampHeight(height) : explicitHeight_;
    if (w == actualWidth_ && h == actualHeight_) return false;
    actualWidth_ = w;
    actualHeight_ = h;
    dispatchEventWith(RESIZE);
    return true;
}

Control* Control::parentControl() const {
    for (display::DisplayObject* o = parent(); o != nullptr; o = o->parent())
        if (auto* control = dynamic_cast<Control*>(o)) return control;
    return nullptr;
}

Size Control::sizeOf(display::DisplayObject& object) {
    if (auto* control = dynamic_cast<Control*>(&object)) {
        // Pending changes are drawn first, so the caller doesn't lay out with an outdated size. A
        // control already inside its own draw() returns its current size.
        control->validate();
        return {control->actualWidth(), control->actualHeight()};
    }
    return {object.width(), object.height()};
}

void Control::replacePart(std::shared_ptr<display::DisplayObject>& slot, std::shared_ptr<display::DisplayObject> next,
                          int index) {
    if (slot == next) return;
    // A part that has since moved to another parent is left there.
    if (slot && slot->parent() == this) removeChild(slot.get());
    slot = std::move(next);
    // The child count is read after the removal; an index past the end puts the part on top.
    if (slot) addChildAt(slot, index < 0 ? numChildren() : std::min(index, numChildren()));
    // A swap made from within draw() belongs to that draw and must not ask for another.
    if (!validating_) invalidate(INVALID_SKIN);
}

void Control::onTouches(std::function<void(const display::TouchEvent&)> handler, display::DisplayObject* object) {
    (object != nullptr ? object : this)->addEventListener(display::TouchEvent::kType, [handler = std::move(handler)](core::Event& e) {
        if (const auto* touch = dynamic_cast<display::TouchEvent*>(&e)) handler(*touch);
    }, this);
}

const display::Touch* Control::touchWithId(const display::TouchEvent& event, int id) {
    for (const display::Touch& touch : event.touches())
        if (touch.id == id) return &touch;
    return nullptr;
}

display::Rectangle Control::getBounds(const display::DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect({0, 0, actualWidth_, actualHeight_});
}

display::DisplayObject* Control::hitTest(display::Point local) {
    if (!visible() || !touchable()) return nullptr;
    // Parts come before the control's own area, so a child under the touch gets it.
    if (display::DisplayObject* hit = hitTestChildren(local)) return hit;
    if (!hitsOwnArea_) return nullptr;
    const float w = std::max(actualWidth_, minTouchWidth_);
    const float h = std::max(actualHeight_, minTouchHeight_);
    // A 40 by 20 control with a minimum touch size of 60 by 60 gets the area from (-10, -20) to
    // (50, 40).
    const display::Rectangle area{(actualWidth_ - w) / 2, (actualHeight_ - h) / 2, w, h};
    return area.contains(local) ? this : nullptr;
}

void Control::render(display::Painter& painter) {
    // Changed during this frame after the stage's validation pass: never show a stale layout.
    if (flags_ != 0 && !validating_) validate();
    renderChildren(painter);
}

}  // namespace tavorin::platform::ui
