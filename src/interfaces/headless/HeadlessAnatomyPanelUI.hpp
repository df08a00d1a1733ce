/*
 * Declares an anatomy panel without drawing: the setters store what the stage sends, and Health
 * and SelectedSystemName read it back.
 */
#pragma once

#include <map>
#include <string>

#include "interfaces/headless/HeadlessElectrocardiogram.hpp"
#include "interfaces/headless/HeadlessPanel.hpp"
#include "interfaces/hud/AnatomyPanelUI.hpp"

namespace tavorin::interfaces::headless {

class HeadlessAnatomyPanelUI final : public HeadlessPanel<hud::AnatomyPanelUI> {
public:
    HeadlessAnatomyPanelUI(stageui::StageActions& stage, anatomy::SystemBase* circulatory);

    // The key must match the name given to Health exactly, capitals included: "circulatory" would
    // miss this entry and read as 100. Values are stored as they come, with no clamping, so 130
    // reads back as 130.
    void SetCirculatoryHealth(double health) override { healths_["Circulatory"] = health; }
    void SetDigestiveHealth(double health) override { healths_["Digestive"] = health; }
    void SetMuscularHealth(double health) override { healths_["Muscular"] = health; }
    void SetRenalHealth(double health) override { healths_["Renal"] = health; }
    void SetNervousHealth(double health) override { healths_["Nervous"] = health; }
    void SetRespiratoryHealth(double health) override { healths_["Respiratory"] = health; }
    void SetSkeletalHealth(double health) override { healths_["Skeletal"] = health; }
    // The name is not checked against the systems above; whatever is passed is returned.
    void SetSelectedSystem(const std::string& systemName) override { selected_ = systemName; }
    const std::string& SelectedSystemName() const override { return selected_; }
    hud::Electrocardiogram& ElectrocardiogramUI() override { return electrocardiogram_; }
    void Dispose() override;

    // What a system's bar shows: 100 until the stage sets it.
    double Health(const std::string& systemName) const;
    // The player taps a system's bar.
    void TapSystemBar(const std::string& systemName);

private:
    // Holds an entry only for systems whose setter has run; Health looks names up without adding
    // them.
    std::map<std::string, double> healths_;
    std::string selected_;
    HeadlessElectrocardiogram electrocardiogram_;
};

}  // namespace tavorin::interfaces::headless
