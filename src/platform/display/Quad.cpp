/*
 * Stores a size and four corner colours, and draws them as one untextured rectangle.
 */
#include "platform/display/Quad.hpp"

#include "platform/display/Painter.hpp"

namespace tavorin::platform::display {

// The colour goes into the display object's tint; the corners stay white, which leaves it
// unchanged when the two are multiplied.
Quad::Quad(float width, float height, std::uint32_t color) : width_(width), height_(height) { setColor(color); }

void Quad::setSize(float width, float height) {
    width_ = width;
    height_ = height;
}

std::uint32_t Quad::vertexColor(int corner) const {
    return corner >= 0 && corner < 4 ? vertexColors_[static_cast<std::size_t>(corner)] : 0xFFFFFF;
}

// Bits above the low 24 are dropped.
void Quad::setVertexColor(int corner, std::uint32_t rgb) {
    if (corner >= 0 && corner < 4) vertexColors_[static_cast<std::size_t>(corner)] = rgb & 0xFFFFFFu;
}

void Quad::render(Painter& painter) { painter.drawQuad(nullptr, true, localBounds(), vertexColors_); }

}  // namespace tavorin::platform::display
