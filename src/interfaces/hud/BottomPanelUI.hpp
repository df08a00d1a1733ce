#pragma once

#include "interfaces/hud/BottomPanelBar.hpp"
#include "interfaces/hud/PanelBase.hpp"

namespace tavorin::interfaces::hud {

// The Quor Points and recovery bars. A tap on the Quor Points bar dispatches HudEvent
// "openhealthconditionpanel" with HealthConditionStartPanel "Diseases", on the recovery bar
// the same with "Recovery".
class BottomPanelUI : public PanelBase {
public:
    // The number as text, filled to newScore / 50 x 100 %; showAnim floats the difference.
    virtual void UpdateQuorPoints(double newScore, bool showAnim = true) = 0;
    // The number followed by "%", filled to that percentage; force updates an unchanged value.
    virtual void UpdateRemedyPoints(double remedyPoints, bool force = false) = 0;
    virtual BottomPanelBar& PointBar() = 0;
    virtual BottomPanelBar& RecoveryBar() = 0;
    virtual platform::display::DisplayObject& PointBarIcon() = 0;
    virtual platform::display::DisplayObject& RecoveryBarIcon() = 0;
};

}  // namespace tavorin::interfaces::hud
