#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interfaces/healthconditionsui/QuorMapHealthCondition.hpp"

namespace tavorin::healthconditions {
class HealthConditionBase;
class HealthConditionDictionary;
}  // namespace tavorin::healthconditions

namespace tavorin::interfaces::healthconditionsui {

class ConditionOwnership;

// The game's one rule of what can be bought now, over a run's catalogue and what the patient
// owns. It reads both and changes nothing; nothing is cached, so every answer follows the
// ownership of the moment.
class NodeStateRule {
public:
    // Both are the run's and outlive the rule.
    NodeStateRule(const healthconditions::HealthConditionDictionary& catalogue, const ConditionOwnership& ownership);

    // Running, waiting for the clock, or over.
    bool HealthConditionBought(const healthconditions::HealthConditionBase& condition) const;
    std::vector<QuorMapHealthCondition> GetHealthConditionsFromPrerequisite(std::string_view prerequisite) const;
    // The state of the node of condition in the cluster of affiliatedSystem (empty for a panel's
    // own nodes): "Bought" when owned; else "Enabled" when no prerequisite is known; else
    // "Locked" when only risk factors are missing for a disease or only prerequisites of other
    // systems are missing, "Disabled" when a required one is missing or none is owned, and
    // "Enabled" otherwise.
    std::string StateOf(const healthconditions::HealthConditionBase& condition,
                        std::string_view affiliatedSystem) const;

private:
    const healthconditions::HealthConditionDictionary& catalogue_;
    const ConditionOwnership& ownership_;
};

}  // namespace tavorin::interfaces::healthconditionsui
