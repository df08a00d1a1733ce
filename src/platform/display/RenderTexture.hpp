#pragma once

#include <cstdint>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Texture.hpp"

namespace tavorin::platform::display {

class DisplayObject;
class Renderer;

// A texture that display objects are drawn into: a snapshot of the screen, a picture to
// share, a cached drawing. Its size is in points, its pixels are size x scale. Colours stay
// straight alpha, so content drawn over a transparent clear keeps colour x coverage at its
// soft edges; clear to an opaque colour when the picture will be shown on its own.
class RenderTexture {
public:
    RenderTexture(Renderer& renderer, float width, float height, float scale = 1);

    // False (after one log line) when the texture could not be made.
    bool valid() const { return !texture_.empty(); }
    float width() const { return texture_.width(); }
    float height() const { return texture_.height(); }
    float scale() const { return texture_.scale(); }
    // For an Image that shows what was drawn.
    const Texture& texture() const { return texture_; }

    // Fills every pixel with a colour and alpha (0..1).
    void clear(std::uint32_t rgb = 0x000000, float alpha = 0);
    // Draws the object with its own transform, or with `transform` (points) in place of
    // it; `alpha` multiplies the object's own alpha.
    void draw(DisplayObject& object, float alpha = 1);
    void draw(DisplayObject& object, const Matrix& transform, float alpha = 1);
    Bitmap toBitmap() const;

private:
    Renderer& renderer_;
    Texture texture_;
};

}  // namespace tavorin::platform::display
