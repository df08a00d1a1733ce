#pragma once

#include "platform/display/Quad.hpp"
#include "platform/display/Texture.hpp"

namespace tavorin::platform::display {

// A quad showing a texture, often a region of an atlas. Its size starts as the texture's
// (the untrimmed frame for trimmed regions); a different size stretches the texture.
class Image : public Quad {
public:
    explicit Image(Texture texture);

    const Texture& texture() const { return texture_; }
    // Takes the new texture's size.
    void setTexture(Texture texture);
    // Back to the texture's own size.
    void readjustSize();
    // Bilinear (true, the default) or nearest-neighbour sampling.
    bool textureSmoothing() const { return smoothing_; }
    void setTextureSmoothing(bool smoothing) { smoothing_ = smoothing; }

    void render(Painter& painter) override;

private:
    Texture texture_;
    bool smoothing_ = true;
};

}  // namespace tavorin::platform::display
