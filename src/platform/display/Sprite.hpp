#pragma once

#include <optional>

#include "platform/display/DisplayObjectContainer.hpp"

namespace tavorin::platform::display {

// The plain container of the game's screens. A clip rectangle (local coordinates) limits
// what its children draw and where they can be touched, as a scrolling list needs; it clips
// to the rectangle's box on screen, so under rotation the clip is the rotated rectangle's
// bounding box.
class Sprite : public DisplayObjectContainer {
public:
    const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rectangle> rect) { clipRect_ = rect; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;

private:
    std::optional<Rectangle> clipRect_;
};

}  // namespace tavorin::platform::display
