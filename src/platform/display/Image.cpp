/*
 * Draws a texture across a quad, allowing for atlas regions whose border was trimmed. The quad's
 * size stands for the full frame, and render works out the part of it that the stored pixels
 * cover.
 */
#include "platform/display/Image.hpp"

#include "platform/display/Painter.hpp"

namespace tavorin::platform::display {

// The base is initialised before texture_, so the size is read before the parameter is moved from.
Image::Image(Texture texture) : Quad(texture.width(), texture.height()), texture_(std::move(texture)) {}

void Image::setTexture(Texture texture) {
    texture_ = std::move(texture);
    readjustSize();
}

void Image::readjustSize() { setSize(texture_.width(), texture_.height()); }

void Image::render(Painter& painter) {
    if (texture_.empty() || texture_.width() <= 0 || texture_.height() <= 0) return;
    const Rectangle box = localBounds();
    Rectangle drawn = box;
    if (const auto& frame = texture_.frame()) {
        // The trimmed pixels sit inside the frame, offset by the border the packer cut.
        const float sx = box.width / frame->width, sy = box.height / frame->height;
        // A frame of {-4, -2, 40, 20} in an 80 x 40 box makes both scales 2, so the pixels start
        // at (8, 4).
        drawn = {-frame->x * sx, -frame->y * sy, texture_.region().width / texture_.scale() * sx,
                 texture_.region().height / texture_.scale() * sy};
    }
    painter.drawQuad(&texture_, smoothing_, drawn, vertexColors());
}

}  // namespace tavorin::platform::display
