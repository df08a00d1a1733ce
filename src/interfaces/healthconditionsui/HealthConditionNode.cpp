/*
 * Sets a node's starting state and guards the one lasting state, "Bought", against later
 * refreshes.
 */
#include "interfaces/healthconditionsui/HealthConditionNode.hpp"

#include <utility>

#include "interfaces/healthconditionsui/HealthConditionNodeType.hpp"

namespace tavorin::interfaces::healthconditionsui {

// The starting state is read from the member type_, not the parameter, which has been moved from;
// type_ must therefore stay declared before state_.
HealthConditionNode::HealthConditionNode(healthconditions::HealthConditionBase* condition, std::string type,
                                         std::string affiliatedSystem)
    : healthCondition_(condition),
      type_(std::move(type)),
      affiliatedSystem_(std::move(affiliatedSystem)),
      state_(type_ == HealthConditionNodeType::QUORMAP_SYSTEM ? BOUGHT : std::string()) {}

void HealthConditionNode::SetState(const std::string& state, double /*speed*/) {
    if (state_ != BOUGHT) state_ = state;
}

}  // namespace tavorin::interfaces::healthconditionsui
