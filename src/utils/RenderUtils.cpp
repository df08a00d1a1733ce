/*
 * Pictures a display object by drawing it into an off-screen texture, over a cleared background,
 * and reading that texture back as a bitmap.
 */
#include "utils/RenderUtils.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Stage.hpp"

namespace tavorin::utils {

platform::display::Bitmap RenderUtils::copyAsBitmapData(platform::display::Renderer& renderer,
                                                        platform::display::DisplayObject& displayObject,
                                                        bool transparentBackground, std::uint32_t backgroundColor,
                                                        std::optional<platform::display::Rectangle> boundRect) {
    const platform::display::Rectangle area = boundRect ? *boundRect : displayObject.getBounds(&displayObject);
    const platform::display::Stage* stage = displayObject.stage();
    const float scale = stage != nullptr ? stage->contentScaleFactor() : 1.0f;
    platform::display::RenderTexture picture(renderer, area.width, area.height, scale);
    // With transparentBackground, 0x80FFFFFF gives a white background of alpha 128 / 255, about
    // 0.5.
    const float alpha = transparentBackground ? static_cast<float>((backgroundColor >> 24) & 0xFF) / 255.0f : 1.0f;
    picture.clear(backgroundColor & 0xFFFFFF, alpha);
    // Brings the area's top left corner to the texture's origin: for an area starting at (-20,
    // -10) the object is drawn shifted by (20, 10), so its parts at negative coordinates are not
    // cut off.
    picture.draw(displayObject, platform::display::Matrix::translation(-area.x, -area.y));
    return picture.toBitmap();
}

}  // namespace tavorin::utils
