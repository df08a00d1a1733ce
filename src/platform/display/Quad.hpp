#pragma once

#include <array>
#include <cstdint>

#include "platform/display/DisplayObject.hpp"

namespace tavorin::platform::display {

// A rectangle of colour. Its colour is the display object's tint (color()); corners may
// carry colours of their own, multiplied with it, for gradients.
class Quad : public DisplayObject {
public:
    Quad(float width, float height, std::uint32_t color = 0xFFFFFF);

    // The quad's own geometry; width()/setWidth() go through the scale like any object.
    void setSize(float width, float height);
    // Corners: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right. Out of range: white / ignored.
    std::uint32_t vertexColor(int corner) const;
    void setVertexColor(int corner, std::uint32_t rgb);

    void render(Painter& painter) override;

protected:
    Rectangle localBounds() const override { return {0, 0, width_, height_}; }
    const std::array<std::uint32_t, 4>& vertexColors() const { return vertexColors_; }

private:
    float width_;
    float height_;
    std::array<std::uint32_t, 4> vertexColors_{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
};

}  // namespace tavorin::platform::display
