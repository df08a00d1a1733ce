/*
 * Places a bubble beside its origin and keeps it there until it closes. show() builds the callout
 * and hands it to the stage's PopUpManager; arriving on the stage starts the watch for outside
 * touches, and the frame listener compares the origin's bounds with those of the last draw. draw()
 * measures the content, lets choosePosition() pick a side, then sets size, place and arrow in that
 * order, as later steps use earlier results. Outside touches and a lost origin both end in
 * close(), which closing_ guards against running twice.
 */
#include "platform/ui/Callout.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"

namespace tavorin::platform::ui {

namespace {

display::Rectangle& stagePaddingsOfAll() {
    static display::Rectangle paddings;  // x: left, y: top, width: right, height: bottom
    return paddings;
}

// The order is the preference: choosePosition() takes the first side that fits, so below the
// origin is tried first.
const std::vector<Callout::Position> kAnyPosition{Callout::Position::Bottom, Callout::Position::Top,
                                                  Callout::Position::Right, Callout::Position::Left};

// The edge that carries the arrow when the callout takes a side of its origin.
Callout::Position arrowEdge(Callout::Position side) {
    switch (side) {
        case Callout::Position::Bottom: return Callout::Position::Top;
        case Callout::Position::Top: return Callout::Position::Bottom;
        case Callout::Position::Right: return Callout::Position::Left;
        case Callout::Position::Left: return Callout::Position::Right;
    }
    return Callout::Position::Top;
}

}  // namespace

std::shared_ptr<Callout> Callout::show(std::shared_ptr<display::DisplayObject> content, display::DisplayObject& origin,
                                       std::vector<Position> supportedPositions, bool isModal,
                                       PopUpManager::OverlayFactory overlayFactory) {
    display::Stage* st = origin.stage();
    if (st == nullptr) {
        core::Log::trace("Callout::show", "the origin '" + origin.name() + "' is not on a stage; nothing is shown");
        return nullptr;
    }
    auto callout = std::make_shared<Callout>();
    callout->setContent(std::move(content));
    callout->setOrigin(&origin);
    callout->setSupportedPositions(std::move(supportedPositions));
    // A caller's own factory is kept; the transparent quad stands in just for a modal callout that
    // came without one.
    if (isModal && !overlayFactory) overlayFactory = [] {
        auto quad = std::make_shared<display::Quad>(100, 100, 0x000000);
        quad->setAlpha(0);
        return quad;
    };
    PopUpManager::forStage(*st).addPopUp(callout, isModal, false, std::move(overlayFactory));
    return callout;
}

void Callout::setStagePaddings(float top, float right, float bottom, float left) {
    // Stored as left, top, right, bottom, unlike the parameter order. Nothing is invalidated, so
    // an open callout takes new paddings at its next draw.
    stagePaddingsOfAll() = {left, top, right, bottom};
}

display::Rectangle Callout::stagePaddings() { return stagePaddingsOfAll(); }

Callout::Callout() {
    addEventListener("addedToStage", [this](core::Event&) {
        // close() leaves closing_ set, so a callout that was closed without being disposed must
        // have it cleared here to be able to close again.
        closing_ = false;
        watchStage(true);
    }, this);
    addEventListener("removedFromStage", [this](core::Event&) { watchStage(false); }, this);
    // The origin may move (a panel sliding in): follow it. Gone, it leaves nothing to point at.
    addEventListener("enterFrame", [this](core::Event&) {
        // originSet_ tells an origin that has gone from one that was never set; without it a
        // callout with no origin would close on its first frame. Closing may destroy the callout,
        // so the handler returns at once.
        if (originSet_ && (origin() == nullptr || origin()->stage() != stage())) return close(disposeOnSelfClose_);
        const display::Rectangle now = originBounds();
        if (now.x != lastOrigin_.x || now.y != lastOrigin_.y || now.width != lastOrigin_.width ||
            now.height != lastOrigin_.height)
            invalidate(INVALID_LAYOUT);
    }, this);
}

Callout::~Callout() { watchStage(false); }

void Callout::setContent(std::shared_ptr<display::DisplayObject> content) {
    // The old content may live on elsewhere, and its listener captures this callout, so it is
    // removed before the swap.
    if (content_) content_->removeEventListeners(this);
    replacePart(content_, std::move(content));
    if (content_) {
        if (auto* control = dynamic_cast<Control*>(content_.get()))
            control->addEventListener(RESIZE, [this](core::Event&) {
                // A resize during the callout's own validation is skipped, because that pass
                // measures the content itself and would otherwise ask for another.
                if (!isValidating()) invalidate(INVALID_SIZE);
            }, this);
    }
    invalidate(INVALID_DATA);
}

// The callout does not own its origin. The token expires with the object, so the raw pointer is
// given out only while it is still valid.
display::DisplayObject* Callout::origin() const { return originAlive_.expired() ? nullptr : origin_; }

void Callout::setOrigin(display::DisplayObject* origin) {
    origin_ = origin;
    originSet_ = origin != nullptr;
    originAlive_ = origin != nullptr ? origin->aliveToken() : std::weak_ptr<core::EventDispatcher*>{};
    invalidate(INVALID_LAYOUT);
}

void Callout::setSupportedPositions(std::vector<Position> positions) {
    supported_ = std::move(positions);
    invalidate(INVALID_LAYOUT);
}

void Callout::setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin) { replacePart(background_, std::move(skin), 0); }

void Callout::setArrowSkin(Position edge, std::shared_ptr<display::DisplayObject> skin) {
    replacePart(arrows_[slot(edge)], std::move(skin));
}

void Callout::setArrowGap(Position edge, float gap) {
    arrowGaps_[slot(edge)] = gap;
    invalidate(INVALID_LAYOUT);
}

display::Rectangle Callout::originBounds() const {
    display::DisplayObject* o = origin();
    const display::Stage* st = stage();
    // An empty rectangle stands for no usable origin; bounds are comparable just within the same
    // stage.
    if (o == nullptr || st == nullptr || o->stage() != st) return {};
    return o->getBounds(st);
}

Callout::Position Callout::choosePosition(const display::Rectangle& origin,
                                          const std::function<Size(Position)>& extent) const {
    const display::Stage* st = stage();
    const display::Rectangle pad = stagePaddingsOfAll();
    const float stageW = st != nullptr ? st->stageWidth() : 0, stageH = st != nullptr ? st->stageHeight() : 0;
    const std::vector<Position>& candidates = supported_.empty() ? kAnyPosition : supported_;
    // front() needs a non-empty list, which the fallback to kAnyPosition ensures.
    Position best = candidates.front();
    float bestRoom = -1e30f;
    for (Position p : candidates) {
        // Room on that side less what the callout needs there: a fit is zero or more.
        const Size need = extent(p);
        float room = 0;
        switch (p) {
            // In pad, width is the right padding and height the bottom one. On a stage 600 high
            // with paddings of 10, an origin from 450 to 500 and a need of 120, Bottom gives 600 -
            // 10 - 500 - 120 = -30 and Top gives 450 - 10 - 120 = 320, so Top is taken.
            case Position::Bottom: room = stageH - pad.height - origin.bottom() - need.height; break;
            case Position::Top: room = origin.y - pad.y - need.height; break;
            case Position::Right: room = stageW - pad.width - origin.right() - need.width; break;
            case Position::Left: room = origin.x - pad.x - need.width; break;
        }
        if (room >= 0) return p;
        // None has fitted so far: the least negative room is kept, and on a tie the earlier
        // candidate stays.
        if (room > bestRoom) {
            bestRoom = room;
            best = p;
        }
    }
    return best;
}

void Callout::draw() {
    const Size content = content_ ? Control::sizeOf(*content_) : Size{};
    const float bgW = paddingLeft() + content.width + paddingRight(), bgH = paddingTop() + content.height + paddingBottom();
    const display::Rectangle origin = originBounds();
    // Remembered for the frame listener, which asks for a new layout once the origin's bounds
    // differ from these.
    lastOrigin_ = origin;

    // The size with the arrow of each side, to tell where the callout fits.
    auto arrowSize = [this](Position edge) { return arrows_[slot(edge)] ? Control::sizeOf(*arrows_[slot(edge)]) : Size{}; };
    auto extent = [&](Position side) {
        const Position edge = arrowEdge(side);
        const Size a = arrowSize(edge);
        // A gap counts only where that edge has an arrow skin.
        const float gap = arrows_[slot(edge)] ? arrowGaps_[slot(edge)] : 0;
        const bool vertical = side == Position::Top || side == Position::Bottom;
        return vertical ? Size{bgW, bgH + a.height + gap} : Size{bgW + a.width + gap, bgH};
    };
    position_ = choosePosition(origin, extent);
    const Size total = extent(position_);
    saveMeasurements(total.width, total.height);

    const Position edge = arrowEdge(position_);
    const Size a = arrowSize(edge);
    const float gap = arrows_[slot(edge)] ? arrowGaps_[slot(edge)] : 0;
    float bgX = 0, bgY = 0;
    // An arrow on the top or left edge pushes the background away from zero. With an arrow 20 high
    // and a gap of -4 the background starts at 16, so the two overlap by 4.
    if (edge == Position::Top) bgY = a.height + gap;
    if (edge == Position::Left) bgX = a.width + gap;
    if (background_) {
        background_->setPosition(bgX, bgY);
        background_->setWidth(bgW);
        background_->setHeight(bgH);
    }
    if (content_) content_->setPosition(bgX + paddingLeft(), bgY + paddingTop());

    // Place the callout by its origin, inside the stage paddings.
    const display::Stage* st = stage();
    const display::Rectangle pad = stagePaddingsOfAll();
    const float stageW = st != nullptr ? st->stageWidth() : actualWidth();
    const float stageH = st != nullptr ? st->stageHeight() : actualHeight();
    const float cx = origin.x + origin.width / 2, cy = origin.y + origin.height / 2;
    // std::clamp needs low <= high, which fails when the callout is larger than the space; the max
    // then pins it to the low edge.
    auto within = [](float v, float low, float high) { return std::clamp(v, low, std::max(low, high)); };
    // On a stage 400 wide with paddings of 10, a callout 300 wide for an origin centred at 350
    // would start at 200 but is held at 90.
    float x = within(cx - actualWidth() / 2, pad.x, stageW - pad.width - actualWidth());
    float y = within(cy - actualHeight() / 2, pad.y, stageH - pad.height - actualHeight());
    // The chosen side overrides one of the clamped values, so the callout touches its origin even
    // where it does not fit; the clamp counts along the other axis.
    if (position_ == Position::Bottom) y = origin.bottom();
    if (position_ == Position::Top) y = origin.y - actualHeight();
    if (position_ == Position::Right) x = origin.right();
    if (position_ == Position::Left) x = origin.x - actualWidth();
    // So far x and y are stage coordinates, while setPosition() works in the parent's.
    const display::Point at = parent() != nullptr ? parent()->globalToLocal({x, y}) : display::Point{x, y};
    setPosition(at.x, at.y);

    for (std::size_t i = 0; i < arrows_.size(); ++i)
        if (arrows_[i]) arrows_[i]->setVisible(i == slot(edge));
    if (auto& arrow = arrows_[slot(edge)]) {
        // Points at the origin's centre, as far as the background's edge allows.
        if (edge == Position::Top || edge == Position::Bottom) {
            // Makes up for the clamping above: with the callout at 90, an origin centre of 350 and
            // an arrow 20 wide, ax is 250, so the arrow's middle is at 350 again.
            const float ax = within(cx - x - a.width / 2, 0, bgW - a.width);
            arrow->setPosition(ax, edge == Position::Top ? 0 : bgH + gap);
        } else {
            const float ay = within(cy - y - a.height / 2, 0, bgH - a.height);
            arrow->setPosition(edge == Position::Left ? 0 : bgW + gap, ay);
        }
    }
}

void Callout::watchStage(bool on) {
    // Stopping first lets a repeated start replace the running watch.
    outside_.stop();
    if (!on) return;
    outside_.start(*this, [this](bool began) {
        if (closing_) return;
        if (began ? closeOnTouchBeganOutside_ : closeOnTouchEndedOutside_) close(disposeOnSelfClose_);
    });
}

void Callout::close(bool dispose) {
    if (closing_) return;
    closing_ = true;
    // A listener of CLOSE may drop the last reference to the callout, so the token is taken before
    // the dispatch and checked before any member is used again.
    const auto alive = aliveToken();
    dispatchEventWith(CLOSE);
    if (alive.expired()) return;
    // Content to be kept is detached first, or disposing the callout would dispose it as its
    // child. It lives on only if someone else holds it.
    if (dispose && !disposeContent_ && content_) {
        content_->removeEventListeners(this);
        removeChild(content_.get());
        content_.reset();
    }
    watchStage(false);
    if (display::Stage* st = stage()) {
        auto& popUps = PopUpManager::forStage(*st);
        if (popUps.isPopUp(*this)) {
            popUps.removePopUp(*this, dispose);
            return;
        }
    }
    // Reached when the callout was added to a parent directly rather than through the
    // PopUpManager.
    removeFromParent(dispose);
}

void Callout::Dispose() {
    watchStage(false);
    if (content_) content_->removeEventListeners(this);
    content_.reset();
    background_.reset();
    for (auto& arrow : arrows_) arrow.reset();
    Control::Dispose();
}

}  // namespace tavorin::platform::ui
