#pragma once

#include <cstdint>
#include <optional>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Rectangle.hpp"

namespace tavorin::platform::display {
class DisplayObject;
class Renderer;
}  // namespace tavorin::platform::display

namespace tavorin::utils {

// Pictures of what the display tree shows.
class RenderUtils {
public:
    // The object as the renderer draws it, over the area `boundRect` (by default its bounds in
    // its own space) at the content scale of the stage it is on, so the picture has the
    // screen's pixels. The background is backgroundColor; with transparentBackground its top
    // byte is the background's alpha (0 for a plain 0xRRGGBB), else it is opaque.
    static platform::display::Bitmap copyAsBitmapData(platform::display::Renderer& renderer,
                                                      platform::display::DisplayObject& displayObject,
                                                      bool transparentBackground = false,
                                                      std::uint32_t backgroundColor = 0xCCCCCC,
                                                      std::optional<platform::display::Rectangle> boundRect = {});
};

}  // namespace tavorin::utils
