#pragma once

#include "platform/display/Sprite.hpp"

namespace tavorin::interfaces::hud {

// A panel of the in-stage interface: one armature shown as a display container. The stage
// screen places it; its owner calls Dispose().
class PanelBase : public platform::display::Sprite {
public:
    // The panel as drawn, which callers show, hide or highlight.
    virtual platform::display::DisplayObject& PanelArmature() = 0;
};

}  // namespace tavorin::interfaces::hud
