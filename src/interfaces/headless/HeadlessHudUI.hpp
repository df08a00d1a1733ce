/*
 * Owns the five HUD panels and offers each in two forms: the interface the stage works with, and
 * the headless type through which a test reads and taps it. Both forms lead to the same object.
 * The panels are made in the constructor and held until destruction, so references to them outlast
 * Dispose, though the panels are disposed by then.
 */
#pragma once

#include <memory>

#include "interfaces/headless/HeadlessAnatomyPanelUI.hpp"
#include "interfaces/headless/HeadlessBottomPanelUI.hpp"
#include "interfaces/headless/HeadlessEmergencyRoomUI.hpp"
#include "interfaces/headless/HeadlessImmunePanelUI.hpp"
#include "interfaces/headless/HeadlessTopPanelUI.hpp"
#include "interfaces/hud/HudUI.hpp"

namespace tavorin::interfaces::headless {

class HeadlessHudUI final : public hud::HudUI {
public:
    // The electrocardiogram follows `circulatory`, when there is one.
    HeadlessHudUI(stageui::StageActions& stage, anatomy::SystemBase* circulatory);
    ~HeadlessHudUI() override;
    // A copy would share the panels, and the first of the two to be destroyed would dispose them
    // for the other.
    HeadlessHudUI(const HeadlessHudUI&) = delete;
    HeadlessHudUI& operator=(const HeadlessHudUI&) = delete;

    // Returns a reference to the member itself, which is why the members have the interface type:
    // a pointer to the headless type would convert into a temporary.
    const std::shared_ptr<hud::TopPanelUI>& TopPanel() const override { return top_; }
    const std::shared_ptr<hud::AnatomyPanelUI>& AnatomyPanel() const override { return anatomy_; }
    const std::shared_ptr<hud::BottomPanelUI>& BottomPanel() const override { return bottom_; }
    const std::shared_ptr<hud::ImmunePanelUI>& ImmunePanel() const override { return immune_; }
    const std::shared_ptr<hud::EmergencyRoomUI>& EmergencyRoom() const override { return emergencyRoom_; }
    std::shared_ptr<hud::EndStagePanel> GetEndPanel(bool userWon,
                                                    const healthconditions::HealthConditionBase* causeOfDeath = nullptr,
                                                    const score::GameScore* gameScore = nullptr) override;
    // The panels in the order top, anatomy, bottom, immune, emergency room.
    void Dispose() override;

    // The panels as the player reaches them.
    HeadlessTopPanelUI& Top() const { return static_cast<HeadlessTopPanelUI&>(*top_); }
    // The unchecked cast holds because the constructor alone fills the member, with this very
    // type. Making another type there means changing this accessor too.
    HeadlessAnatomyPanelUI& Anatomy() const { return static_cast<HeadlessAnatomyPanelUI&>(*anatomy_); }
    HeadlessBottomPanelUI& Bottom() const { return static_cast<HeadlessBottomPanelUI&>(*bottom_); }
    HeadlessImmunePanelUI& Immune() const { return static_cast<HeadlessImmunePanelUI&>(*immune_); }
    HeadlessEmergencyRoomUI& Room() const { return static_cast<HeadlessEmergencyRoomUI&>(*emergencyRoom_); }

private:
    std::shared_ptr<hud::TopPanelUI> top_;
    std::shared_ptr<hud::AnatomyPanelUI> anatomy_;
    std::shared_ptr<hud::BottomPanelUI> bottom_;
    std::shared_ptr<hud::ImmunePanelUI> immune_;
    std::shared_ptr<hud::EmergencyRoomUI> emergencyRoom_;
    bool disposed_ = false;
};

}  // namespace tavorin::interfaces::headless
