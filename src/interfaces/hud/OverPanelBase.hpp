#pragma once

#include "interfaces/hud/PanelBase.hpp"

namespace tavorin::interfaces::hud {

// A modal over-panel (the options, the end of a stage), shown over the dark overlay.
class OverPanelBase : public PanelBase {
public:
    // The size of its back before the panel's own scale; callers multiply by the panel's
    // scale to place it.
    virtual double Width() const = 0;
    virtual double Height() const = 0;
};

}  // namespace tavorin::interfaces::hud
