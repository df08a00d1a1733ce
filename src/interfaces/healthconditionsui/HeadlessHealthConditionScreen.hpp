#pragma once

#include <optional>
#include <string>

#include "interfaces/healthconditionsui/HealthConditionNodes.hpp"
#include "interfaces/healthconditionsui/HealthConditionScreen.hpp"
#include "interfaces/healthconditionsui/NodeStateRule.hpp"

namespace tavorin::healthconditions {
class HealthConditionDictionary;
}

namespace tavorin::interfaces::healthconditionsui {

class ConditionOwnership;

// The health-conditions screen with nothing drawn, for tests and for stage runs without a window.
// Its panels hold a node for every condition a player can buy, taken from the run's catalogue:
// the body map one cluster per system (a hub, then that system's diseases), then the risk
// factors and the recovery conditions. Conditions that only a stage script adds (an id holding
// "stage") and cures are on no panel, as on the drawn screen.
class HeadlessHealthConditionScreen final : public HealthConditionScreen {
public:
    // Both are the run's and outlive the screen.
    HeadlessHealthConditionScreen(const healthconditions::HealthConditionDictionary& catalogue,
                                  const ConditionOwnership& ownership);
    ~HeadlessHealthConditionScreen() override;

    bool IsOpen() const override { return isOpen_; }
    void Open(const events::HudEventParams& hudParams) override;
    void Close(bool byPlayer) override;
    void Update(double speed = 1) override;
    std::vector<healthconditions::HealthConditionBase*> GetAvailableConditionsForPurchase(int type) override;
    std::vector<QuorMapHealthCondition> GetHealthConditionsFromPrerequisite(
        std::string_view prerequisite) const override;
    // The headless screen draws no icons.
    std::shared_ptr<platform::display::DisplayObject> ConditionIcon(std::string_view conditionId) const override;
    void Dispose() override;

    // What the player's press on the buy button does: "buycondition_clicked" with the node, only
    // while the screen is open and the node "Enabled". Whether the bank can pay is the stage's
    // matter. False when nothing was dispatched.
    bool Buy(HealthConditionNode& node);
    // The panel of that condition type (1, 3 or 4), or nullptr.
    HealthConditionNodes* Panel(int type);
    // The slide the last opening chose, and the system it went to (none when it named none).
    const std::string& VisibleSlide() const { return visibleSlide_; }
    const std::optional<std::string>& ZoomedSystem() const { return zoomedSystem_; }

private:
    void BuildPanels(const healthconditions::HealthConditionDictionary& catalogue);

    NodeStateRule rule_;
    HealthConditionNodes map_{rule_};
    HealthConditionNodes riskFactors_{rule_};
    HealthConditionNodes recovery_{rule_};
    bool isOpen_ = false;
    bool disposed_ = false;
    std::string visibleSlide_ = SLIDE_DISEASES;
    std::optional<std::string> zoomedSystem_;
};

}  // namespace tavorin::interfaces::healthconditionsui
