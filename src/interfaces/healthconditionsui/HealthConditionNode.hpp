#pragma once

#include <string>

namespace tavorin::healthconditions {
class HealthConditionBase;
}

namespace tavorin::interfaces::healthconditionsui {

// One node of the health-conditions screen: a condition of the run's catalogue (none for a
// system hub), the kind of node, the system whose cluster holds it, and the state the rule gave
// it last. The screen's drawn node derives from it and shows the state in SetState.
class HealthConditionNode {
public:
    // Owned (bought, running, waiting for the clock, or over).
    static inline const std::string BOUGHT = "Bought";
    // Open for purchase; the price is the buy panel's concern.
    static inline const std::string ENABLED = "Enabled";
    // Held back only by what lies elsewhere: risk factors for a disease, or conditions of other
    // systems, which the buy panel lists.
    static inline const std::string LOCKED = "Locked";
    // Held back by the node's own system.
    static inline const std::string DISABLED = "Disabled";

    // The condition is the catalogue's and outlives the node. A hub starts "Bought"; every other
    // node starts with no state.
    HealthConditionNode(healthconditions::HealthConditionBase* condition, std::string type,
                        std::string affiliatedSystem);
    virtual ~HealthConditionNode() = default;
    HealthConditionNode(const HealthConditionNode&) = delete;
    HealthConditionNode& operator=(const HealthConditionNode&) = delete;

    healthconditions::HealthConditionBase* GetHealthCondition() const { return healthCondition_; }
    const std::string& Type() const { return type_; }
    // The name of the system cluster that holds the node; empty for a panel's own nodes.
    const std::string& AffiliatedSystem() const { return affiliatedSystem_; }
    // Empty until the rule has given one.
    const std::string& State() const { return state_; }
    // Stores the state at once (the screen then shows it over speed seconds). Ownership never
    // ends, so a stored "Bought" stays.
    virtual void SetState(const std::string& state, double speed = 0.5);

private:
    healthconditions::HealthConditionBase* healthCondition_;
    std::string type_;
    std::string affiliatedSystem_;
    std::string state_;
};

}  // namespace tavorin::interfaces::healthconditionsui
