#pragma once

#include <string>

#include "interfaces/hud/Electrocardiogram.hpp"
#include "interfaces/hud/PanelBase.hpp"

namespace tavorin::interfaces::hud {

// The bars of the seven systems beside the immune one, and the electrocardiogram. A tapped
// bar dispatches HudEvent "systembar_clicked" from the panel, with SystemName.
class AnatomyPanelUI : public PanelBase {
public:
    virtual void SetCirculatoryHealth(double health) = 0;
    virtual void SetDigestiveHealth(double health) = 0;
    virtual void SetMuscularHealth(double health) = 0;
    virtual void SetRenalHealth(double health) = 0;
    virtual void SetNervousHealth(double health) = 0;
    virtual void SetRespiratoryHealth(double health) = 0;
    virtual void SetSkeletalHealth(double health) = 0;
    // Exactly that bar shows as selected.
    virtual void SetSelectedSystem(const std::string& systemName) = 0;
    // The name last passed to SetSelectedSystem.
    virtual const std::string& SelectedSystemName() const = 0;
    virtual Electrocardiogram& ElectrocardiogramUI() = 0;
};

}  // namespace tavorin::interfaces::hud
