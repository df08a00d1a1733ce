#pragma once

#include "platform/animation/Property.hpp"
#include "platform/animation/Tween.hpp"
#include "platform/display/DisplayObject.hpp"

namespace tavorin::platform::animation {

// The display-object values screens tween, by the names take-over and killTweensOf use.
class DisplayProperty {
public:
    // A tween of `object` (its take-over identity) that ends, without a further write, when
    // the object is destroyed.
    static Tween tween(display::DisplayObject& object, core::Duration duration);

    static Property x(display::DisplayObject& object);
    static Property y(display::DisplayObject& object);
    static Property scaleX(display::DisplayObject& object);
    static Property scaleY(display::DisplayObject& object);
    static Property rotation(display::DisplayObject& object);
    static Property alpha(display::DisplayObject& object);
    // The tint, 0xRRGGBB: tween it with Tween::toColor.
    static Property color(display::DisplayObject& object);
};

}  // namespace tavorin::platform::animation
