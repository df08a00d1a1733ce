#pragma once

#include <string>

#include "platform/core/Event.hpp"

namespace tavorin::platform::ui {

// "wheel": the mouse wheel turned over an object; bubbles up to its parents. Amounts are in
// notches, positive dy away from the player (the content moves down, as on every desktop).
// The scroller that uses it stops it, so nested scrollers don't both move.
class WheelEvent : public core::Event {
public:
    static inline const std::string WHEEL = "wheel";

    WheelEvent(float dx, float dy) : core::Event(WHEEL, true), dx_(dx), dy_(dy) {}
    float dx() const { return dx_; }
    float dy() const { return dy_; }

private:
    float dx_;
    float dy_;
};

}  // namespace tavorin::platform::ui
