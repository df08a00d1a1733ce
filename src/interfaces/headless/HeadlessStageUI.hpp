#pragma once

#include <memory>
#include <string>

#include "interfaces/headless/HeadlessStageMessagePopupUI.hpp"
#include "interfaces/hud/OptionsPanel.hpp"
#include "interfaces/stageui/StageUI.hpp"
#include "platform/core/Subscriptions.hpp"

namespace tavorin::platform::core {
class Timers;
}
namespace tavorin::interfaces::stageui {
class StageActions;
}

namespace tavorin::interfaces::headless {

class HeadlessHudUI;

// The stage screen without a screen: it keeps the run's views and routes what the player
// does on them to the stage, as the drawn screen does.
class HeadlessStageUI final : public stageui::StageUI {
public:
    // The sound of a bought condition comes this long after the purchase.
    static constexpr double EVOLVE_SOUND_DELAY_S = 1;

    // `timers` run the delayed calls (real time); the stage must outlive this screen or its
    // Dispose().
    HeadlessStageUI(stageui::StageActions& stage, platform::core::Timers& timers);
    ~HeadlessStageUI() override;

    // The asset's HUD must be the headless one.
    void SetAsset(stages::StageAsset& stageAsset) override;
    hud::HudUI* Hud() const override;
    platform::display::Sprite& HudTextSprite() override { return *hudText_; }
    void Dispose() override;

    HeadlessHudUI* HeadlessHud() const { return hud_; }
    // The options while they are open.
    hud::OptionsPanel* Options() const { return options_.get(); }
    // The question whether to leave the stage, while it is asked.
    HeadlessStageMessagePopupUI* QuitConfirmation() const { return confirmation_.get(); }

    // The health-conditions screen's purchase of a condition.
    void BuyCondition(const std::string& conditionId);

private:
    void route();
    void openOptionsPanel();
    void closeOptionsPanel(bool quit);
    void askQuitConfirmation();
    void answerQuitConfirmation(const std::string& button);
    void pauseClock();
    void resumeClock();

    stageui::StageActions* stage_;
    platform::core::Timers& timers_;
    std::shared_ptr<platform::display::Sprite> hudText_;
    stages::StageAsset* asset_ = nullptr;
    HeadlessHudUI* hud_ = nullptr;
    std::shared_ptr<hud::OptionsPanel> options_;
    std::shared_ptr<HeadlessStageMessagePopupUI> confirmation_;
    platform::core::Subscriptions hudLinks_;
    platform::core::Subscriptions optionsLinks_;
    platform::core::Subscriptions confirmationLinks_;
};

}  // namespace tavorin::interfaces::headless
