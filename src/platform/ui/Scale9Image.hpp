#pragma once

#include <array>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace tavorin::platform::ui {

// A nine-slice skin: the texture's corners keep their size, its edges stretch along one axis
// and its centre along both. The grid is the stretchable centre in the texture's points; the
// texture scale sizes the fixed borders on screen (the density scale of the theme), so border
// thickness follows the screen while the centre takes the control's size. Width and height
// resize the skin instead of scaling it; a size below the borders shrinks the borders with it.
// An empty texture draws nothing: a transparent skin.
class Scale9Image : public display::DisplayObject {
public:
    Scale9Image(display::Texture texture, display::Rectangle grid, float textureScale = 1);

    const display::Texture& texture() const { return texture_; }
    const display::Rectangle& grid() const { return grid_; }
    float textureScale() const { return textureScale_; }

    void setWidth(float width) override { width_ = width; }
    void setHeight(float height) override { height_ = height; }
    void setSize(float width, float height);

    void render(display::Painter& painter) override;

protected:
    display::Rectangle localBounds() const override { return {0, 0, width_, height_}; }

private:
    // Sizes of the three columns (or rows) for a given outer size.
    static std::array<float, 3> spans(float size, float first, float last);

    display::Texture texture_;
    display::Rectangle grid_;
    float textureScale_;
    float width_;
    float height_;
    std::array<display::Texture, 9> slices_;
};

}  // namespace tavorin::platform::ui
