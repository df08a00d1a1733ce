/*
 * Wraps display object getters and setters as named properties that a tween can read and write as
 * numbers. Apart from the tint, they go through member(); tween() ties a tween's life to the
 * object.
 */
#include "platform/animation/DisplayProperty.hpp"

#include <cstdint>

namespace tavorin::platform::animation {

namespace {

using Getter = float (display::DisplayObject::*)() const;
using Setter = void (display::DisplayObject::*)(float);

// The lambdas hold a bare pointer and do not keep the object alive, so a property must not be used
// after the object is gone.
Property member(const char* name, display::DisplayObject& object, Getter get, Setter set) {
    display::DisplayObject* o = &object;
    return Property::of(name, [o, get] { return (o->*get)(); }, [o, set](double v) { (o->*set)(static_cast<float>(v)); });
}

}  // namespace

Tween DisplayProperty::tween(display::DisplayObject& object, core::Duration duration) {
    Tween t(&object, duration);
    // The token lets the tween notice the object's end before it calls a setter on it.
    t.bind(object.aliveToken());
    return t;
}

Property DisplayProperty::x(display::DisplayObject& o) { return member("x", o, &display::DisplayObject::x, &display::DisplayObject::setX); }
Property DisplayProperty::y(display::DisplayObject& o) { return member("y", o, &display::DisplayObject::y, &display::DisplayObject::setY); }
Property DisplayProperty::scaleX(display::DisplayObject& o) {
    return member("scaleX", o, &display::DisplayObject::scaleX, &display::DisplayObject::setScaleX);
}
Property DisplayProperty::scaleY(display::DisplayObject& o) {
    return member("scaleY", o, &display::DisplayObject::scaleY, &display::DisplayObject::setScaleY);
}
Property DisplayProperty::rotation(display::DisplayObject& o) {
    return member("rotation", o, &display::DisplayObject::rotation, &display::DisplayObject::setRotation);
}
Property DisplayProperty::alpha(display::DisplayObject& o) {
    return member("alpha", o, &display::DisplayObject::alpha, &display::DisplayObject::setAlpha);
}

// The tint is a packed integer, so it can't use member(). Interpolating it as one number would mix
// channels: halfway from 0x000000 to 0xFF0000 is 0x7F8000, which has green in it.
Property DisplayProperty::color(display::DisplayObject& o) {
    display::DisplayObject* object = &o;
    return Property::of("color", [object] { return object->color(); },
                        [object](double v) { object->setColor(static_cast<std::uint32_t>(v)); });
}

}  // namespace tavorin::platform::animation
