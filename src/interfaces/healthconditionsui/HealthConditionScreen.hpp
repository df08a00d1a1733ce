#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/HudEventParams.hpp"
#include "interfaces/healthconditionsui/QuorMapHealthCondition.hpp"
#include "platform/core/EventDispatcher.hpp"

namespace tavorin::healthconditions {
class HealthConditionBase;
}
namespace tavorin::platform::display {
class DisplayObject;
}

namespace tavorin::interfaces::healthconditionsui {

// What a running stage, its scripts, its game events and its message queue use of the
// health-conditions screen, the modal screen over the paused stage where the player buys
// conditions. One per stage, from the stage's assets being placed until the stage ends.
// Events: HudEvent "buycondition_clicked" with the node to buy as SelectedHealthConditionNode
// (the stage screen then adds its condition with the run's bank and calls Update), and "close"
// when the player closes the screen (the stage screen resumes the clock on it).
class HealthConditionScreen : public platform::core::EventDispatcher {
public:
    static inline const std::string CLOSE = "close";
    // The slides, as HudEventParams::HealthConditionStartPanel names them.
    static inline const std::string SLIDE_DISEASES = "Diseases";
    static inline const std::string SLIDE_RISKFACTORS = "RiskFactors";
    static inline const std::string SLIDE_RECOVERY = "Recovery";

    // From Open until Close begins; the message queue shows nothing meanwhile.
    virtual bool IsOpen() const = 0;
    // Opens on the recovery slide when HealthConditionStartPanel is "Recovery", else on the
    // diseases, and goes to the system SystemName names, if any. Every node's state is refreshed.
    // The stage screen pauses the clock first and calls it only while the screen is closed.
    virtual void Open(const events::HudEventParams& hudParams) = 0;
    // byPlayer: closes and dispatches "close". Otherwise it closes at once and says nothing (the
    // stage is being disposed).
    virtual void Close(bool byPlayer) = 0;
    // After a purchase: the Quor Points shown and the node states follow, over speed seconds.
    virtual void Update(double speed = 1) = 0;
    // The catalogue conditions of that type (1 diseases, 3 risk factors, 4 recovery) that can be
    // bought now by the rule, price not considered, in the order of that panel's nodes; their node
    // states are refreshed at once. Empty for any other type or when nothing is open.
    virtual std::vector<healthconditions::HealthConditionBase*> GetAvailableConditionsForPurchase(int type) = 0;
    // A prerequisite text read against the run's catalogue (see PrerequisiteParser).
    virtual std::vector<QuorMapHealthCondition> GetHealthConditionsFromPrerequisite(
        std::string_view prerequisite) const = 0;
    // A new display of the condition's icon, or nullptr when the screen has none.
    virtual std::shared_ptr<platform::display::DisplayObject> ConditionIcon(std::string_view conditionId) const = 0;
    // Closes without a word and drops its listeners; afterwards it neither opens nor touches a
    // condition, so the stage may dispose its catalogue first.
    virtual void Dispose() = 0;

protected:
    HealthConditionScreen() = default;
};

}  // namespace tavorin::interfaces::healthconditionsui
