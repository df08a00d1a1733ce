/*
 * Applies an optional clip rectangle to the sprite's bounds, touches and drawing; without one the
 * container's own handling is used.
 */
#include "platform/display/Sprite.hpp"

#include "platform/display/Painter.hpp"

namespace tavorin::platform::display {

Rectangle Sprite::getBounds(const DisplayObject* targetSpace) const {
    const Rectangle content = DisplayObjectContainer::getBounds(targetSpace);
    if (!clipRect_) return content;
    return content.intersection(getTransformationMatrix(targetSpace).transformRect(*clipRect_));
}

DisplayObject* Sprite::hitTest(Point local) {
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    return DisplayObjectContainer::hitTest(local);
}

void Sprite::render(Painter& painter) {
    if (!clipRect_) {
        renderChildren(painter);
        return;
    }
    // The pop belongs only to a push that succeeded; returning here on a refused clip skips the
    // children and keeps the two balanced.
    if (!painter.pushClip(*clipRect_)) return;
    renderChildren(painter);
    painter.popClip();
}

}  // namespace tavorin::platform::display
