#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Graphics.hpp"

namespace tavorin::platform::display {

// A display object that shows what its graphics were told to draw.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    void render(Painter& painter) override { graphics_.render(painter); }

protected:
    Rectangle localBounds() const override { return graphics_.bounds(); }

private:
    Graphics graphics_;
};

}  // namespace tavorin::platform::display
