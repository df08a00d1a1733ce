#include "platform/ui/Scroller.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/animation/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/ui/SimpleScrollBar.hpp"
#include "platform/ui/StageServices.hpp"
#include "platform/ui/StyleNames.hpp"
#include "platform/ui/WheelEvent.hpp"

namespace tavorin::platform::ui {

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// A touch moves this far (stage units) before it drags the content rather than tapping it.
constexpr float kDragThreshold = 6;
// The release speed is taken over the last moments of the drag, so a finger that stopped
// before lifting throws nothing.
constexpr core::Duration kVelocityWindow = core::Milliseconds(100);
constexpr core::Duration kWheelGlide = core::Milliseconds(200);
constexpr float kFitSlack = 0.01f;
}  // namespace

Scroller::Scroller() : holder_(std::make_shared<display::Sprite>()), bar_(std::make_shared<SimpleScrollBar>()) {
    bar_->addStyleName(StyleNames::SCROLLER_VERTICAL_SCROLL_BAR);
    addChild(holder_);
    addChild(bar_);
    bar_->addEventListener(CHANGE, [this](core::Event&) { setVerticalScrollPosition(bar_->value()); }, this);
    onTouches([this](const display::TouchEvent& e) { onTouch(e); });
    addEventListener(WheelEvent::WHEEL, [this](core::Event& e) {
        if (auto* wheel = dynamic_cast<WheelEvent*>(&e)) onWheel(*wheel);
    }, this);
}

void Scroller::setViewPort(std::shared_ptr<Control> viewPort) {
    if (viewPort_) holder_->removeChild(viewPort_.get());
    viewPort_ = std::move(viewPort);
    if (viewPort_) {
        holder_->addChild(viewPort_);
        viewPort_->addEventListener(RESIZE, [this](core::Event&) {
            if (!isValidating()) invalidate(INVALID_SIZE);
        }, this);
    }
    invalidate(INVALID_SIZE);
}

void Scroller::setHorizontalScrollPolicy(ScrollPolicy policy) {
    h_.policy = policy;
    invalidate(INVALID_SCROLL);
}

void Scroller::setVerticalScrollPolicy(ScrollPolicy policy) {
    v_.policy = policy;
    invalidate(INVALID_SCROLL);
}

void Scroller::setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin) { replacePart(background_, std::move(skin), 0); }

void Scroller::setClipContent(bool clip) {
    clipContent_ = clip;
    invalidate(INVALID_LAYOUT);
}

void Scroller::setSnapScrollPositionsToPixels(bool snap) {
    snapToPixels_ = snap;
    invalidate(INVALID_SCROLL);
}

bool Scroller::isScrolling() const { return dragging_ || h_.glide.active() || v_.glide.active(); }

void Scroller::moveAxis(Axis& axis, float position) {
    // Before the first layout the limits are not known: draw() clamps what was asked for.
    position = std::clamp(position, 0.0f, laidOut_ ? axis.max : std::numeric_limits<float>::infinity());
    if (position == axis.position) return;
    axis.position = position;
    invalidate(INVALID_SCROLL);
    dispatchEventWith(SCROLL);
}

void Scroller::setHorizontalScrollPosition(float position) {
    h_.glide.kill();
    moveAxis(h_, position);
}

void Scroller::setVerticalScrollPosition(float position) {
    v_.glide.kill();
    moveAxis(v_, position);
}

void Scroller::glideTo(Axis& axis, float target, core::Duration duration) {
    axis.glide.kill();
    validate();  // the limits of the current content
    target = std::clamp(target, 0.0f, axis.max);
    axis.target = target;
    StageServices* services = StageServices::forObject(*this);
    if (duration <= core::Duration::zero() || services == nullptr || target == axis.position) {
        moveAxis(axis, target);
        return;
    }
    Axis* moving = &axis;
    axis.glide = services->juggler().add(
        animation::Tween(&axis, duration)
            .to(animation::Property::of("scrollPosition", [moving] { return moving->position; },
                                        [this, moving](double p) { moveAxis(*moving, static_cast<float>(p)); }),
                target)
            .ease(animation::Ease::quadOut())
            .bind(aliveToken()));
}

void Scroller::scrollToPosition(float horizontal, float vertical, core::Duration duration) {
    if (!std::isnan(horizontal)) glideTo(h_, horizontal, duration);
    if (!std::isnan(vertical)) glideTo(v_, vertical, duration);
}

int Scroller::horizontalPageIndex() const {
    return h_.page() > 0 ? static_cast<int>(std::lround(h_.position / h_.page())) : 0;
}

int Scroller::verticalPageIndex() const {
    return v_.page() > 0 ? static_cast<int>(std::lround(v_.position / v_.page())) : 0;
}

void Scroller::scrollToPageIndex(int horizontal, int vertical, core::Duration duration) {
    validate();
    if (horizontal >= 0) glideTo(h_, static_cast<float>(horizontal) * h_.page(), duration);
    if (vertical >= 0) glideTo(v_, static_cast<float>(vertical) * v_.page(), duration);
}

void Scroller::prepareViewPort(float, float) {}

void Scroller::sizeViewPort(Axis& axis, bool horizontal, float view) {
    // Along an axis that doesn't scroll the content takes the view's length (so it can wrap or
    // stretch to it); along one that scrolls it measures itself, at least as long as the view.
    const bool fixed = axis.policy == ScrollPolicy::Off;
    const float length = fixed ? view : kNaN;
    const float least = fixed || std::isnan(view) ? 0 : view;
    if (horizontal) {
        viewPort_->setWidth(length);
        viewPort_->setMinWidth(least);
    } else {
        viewPort_->setHeight(length);
        viewPort_->setMinHeight(least);
    }
}

void Scroller::setChrome(float top, float bottom, float width) {
    chromeTop_ = top;
    chromeBottom_ = bottom;
    chromeWidth_ = width;
}

Size Scroller::layOutViewPort(float viewWidth, float viewHeight) {
    if (!viewPort_) return {};
    sizeViewPort(h_, true, viewWidth);
    sizeViewPort(v_, false, viewHeight);
    prepareViewPort(viewWidth, viewHeight);
    viewPort_->validate();
    return {viewPort_->actualWidth(), viewPort_->actualHeight()};
}

void Scroller::draw() {
    const float top = chromeTop_ + paddingTop();
    const float padW = paddingLeft() + paddingRight(), padH = top + paddingBottom() + chromeBottom_;
    Size content = layOutViewPort(needsWidth() ? kNaN : explicitWidth() - padW, needsHeight() ? kNaN : explicitHeight() - padH);
    saveMeasurements(std::max(content.width + padW, chromeWidth_), content.height + padH);
    const float viewW = std::max(0.0f, actualWidth() - padW);
    const float viewH = std::max(0.0f, actualHeight() - padH);
    // The limits of our own size may have cut the measured view: lay the content out for it.
    content = layOutViewPort(viewW, viewH);
    for (auto [axis, view, length] : {std::tuple{&h_, viewW, content.width}, std::tuple{&v_, viewH, content.height}}) {
        axis->view = view;
        // Content that fits but for float rounding does not scroll (nor show a scroll bar).
        const float over = length - view;
        axis->max = axis->policy == ScrollPolicy::Off || over < kFitSlack ? 0 : over;
        axis->position = std::clamp(axis->position, 0.0f, axis->max);
    }
    laidOut_ = true;
    holder_->setPosition(paddingLeft(), top);
    holder_->setClipRect(clipContent_ ? std::optional(display::Rectangle{0, 0, viewW, viewH}) : std::nullopt);
    if (viewPort_) viewPort_->setPosition(-snapped(h_.position), -snapped(v_.position));
    if (background_) {
        background_->setPosition(0, 0);
        background_->setWidth(actualWidth());
        background_->setHeight(actualHeight());
    }
    bar_->setVisible(v_.scrolls());
    bar_->setRange(0, v_.max, viewH);
    bar_->setValue(v_.position);
    bar_->setHeight(std::max(0.0f, actualHeight() - chromeTop_ - chromeBottom_));
    bar_->validate();
    bar_->setPosition(actualWidth() - bar_->actualWidth(), chromeTop_);
}

float Scroller::snapped(float position) const {
    if (!snapToPixels_) return position;
    const display::Stage* st = stage();
    const float k = st != nullptr ? st->contentScaleFactor() : 1;
    return std::round(position * k) / k;
}

void Scroller::onTouch(const display::TouchEvent& event) {
    if (!isEnabled()) return;
    if (touchId_ < 0) {
        const display::Touch* began = event.getTouch(*this, display::TouchPhase::Began);
        if (began == nullptr) return;
        // A touch catches a gliding content where it is.
        h_.glide.kill();
        v_.glide.kill();
        touchId_ = began->id;
        touchStartX_ = began->globalX;
        touchStartY_ = began->globalY;
        h_.dragStart = h_.position;
        v_.dragStart = v_.position;
        dragging_ = false;
        samples_.clear();
        return;
    }
    const display::Touch* it = touchWithId(event, touchId_);
    if (it == nullptr) return;
    const display::Point start = globalToLocal({touchStartX_, touchStartY_});
    const display::Point now = globalToLocal({it->globalX, it->globalY});
    const float dx = now.x - start.x, dy = now.y - start.y;
    if (!dragging_ && ((h_.scrolls() && std::fabs(dx) > kDragThreshold) || (v_.scrolls() && std::fabs(dy) > kDragThreshold)))
        dragging_ = true;
    if (dragging_) {
        if (h_.scrolls()) moveAxis(h_, h_.dragStart - dx);
        if (v_.scrolls()) moveAxis(v_, v_.dragStart - dy);
        samples_.push_back({it->timestamp, h_.position, v_.position});
    }
    if (it->phase != display::TouchPhase::Ended) return;
    touchId_ = -1;
    // With pages, a tap that caught a glide between two pages still ends on one.
    if (dragging_ || snapToPages_) release(it->timestamp);
    dragging_ = false;
}

float Scroller::throwTarget(const Axis& axis, float velocity) const {
    // A quadratic ease-out starts at twice its mean speed: this target continues the finger's
    // speed and slows it down to rest over the throw's duration.
    float target = axis.position + velocity * static_cast<float>(core::ToSeconds(throwDuration_)) / 2;
    if (!snapToPages_ || axis.page() <= 0) return target;
    // Pages: the nearest page to where the throw would end, at most one page from the start.
    const float startPage = std::round(axis.dragStart / axis.page());
    const float page = std::clamp(std::round(target / axis.page()), startPage - 1, startPage + 1);
    return page * axis.page();
}

void Scroller::release(core::TimePoint when) {
    std::erase_if(samples_, [when](const Sample& s) { return s.time < when - kVelocityWindow; });
    float vx = 0, vy = 0;
    if (samples_.size() >= 2 && samples_.back().time > samples_.front().time) {
        const auto dt = static_cast<float>(core::ToSeconds(samples_.back().time - samples_.front().time));
        vx = (samples_.back().h - samples_.front().h) / dt;
        vy = (samples_.back().v - samples_.front().v) / dt;
    }
    if (h_.scrolls()) glideTo(h_, throwTarget(h_, vx), throwDuration_);
    if (v_.scrolls()) glideTo(v_, throwTarget(v_, vy), throwDuration_);
}

void Scroller::onWheel(WheelEvent& event) {
    if (!isEnabled()) return;
    bool used = false;
    for (auto [axis, notches] : {std::pair{&h_, -event.dx()}, std::pair{&v_, event.dy()}}) {
        if (notches == 0 || !axis->scrolls()) continue;
        // Turning on while a glide runs adds to where that glide goes.
        const float from = axis->glide.active() ? axis->target : axis->position;
        const float step = snapToPages_ ? axis->page() : std::max(1.0f, axis->view / 5);
        float target = std::clamp(from - notches * step, 0.0f, axis->max);
        if (snapToPages_ && axis->page() > 0) target = std::round(target / axis->page()) * axis->page();
        if (target == from) continue;  // at its limit: the scroller around this one may use it
        glideTo(*axis, target, kWheelGlide);
        used = true;
    }
    if (used) event.stopPropagation();
}

void Scroller::Dispose() {
    h_.glide.kill();
    v_.glide.kill();
    if (viewPort_) viewPort_->removeEventListeners(this);
    viewPort_.reset();
    background_.reset();
    Control::Dispose();
}

}  // namespace tavorin::platform::ui
