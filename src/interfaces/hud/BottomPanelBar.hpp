#pragma once

#include <string>

namespace tavorin::platform::display {
class DisplayObject;
}

namespace tavorin::interfaces::hud {

// One bar of the bottom panel: the bar as drawn and the text of its value.
class BottomPanelBar {
public:
    virtual ~BottomPanelBar() = default;
    virtual platform::display::DisplayObject& BarBone() = 0;
    virtual const std::string& Text() const = 0;

protected:
    BottomPanelBar() = default;
    BottomPanelBar(const BottomPanelBar&) = default;
    BottomPanelBar& operator=(const BottomPanelBar&) = default;
};

}  // namespace tavorin::interfaces::hud
