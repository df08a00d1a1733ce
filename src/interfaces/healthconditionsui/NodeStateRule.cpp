/*
 * Works out a node's state afresh from the catalogue and the ownership lookups. StateOf first
 * settles owned conditions and those without known prerequisites, then sums up the prerequisites
 * in flags and tests these in a fixed order, where the first match wins.
 */
#include "interfaces/healthconditionsui/NodeStateRule.hpp"

#include "healthconditions/HealthConditionBase.hpp"
#include "healthconditions/HealthConditionType.hpp"
#include "interfaces/healthconditionsui/ConditionOwnership.hpp"
#include "interfaces/healthconditionsui/HealthConditionNode.hpp"
#include "interfaces/healthconditionsui/PrerequisiteParser.hpp"
#include "utils/TextCase.hpp"

namespace tavorin::interfaces::healthconditionsui {

using healthconditions::HealthConditionBase;
using healthconditions::HealthConditionType;

NodeStateRule::NodeStateRule(const healthconditions::HealthConditionDictionary& catalogue,
                             const ConditionOwnership& ownership)
    : catalogue_(catalogue), ownership_(ownership) {}

bool NodeStateRule::HealthConditionBought(const HealthConditionBase& condition) const {
    // The history counts as well, so a condition that has ended is not offered again and still
    // fulfils the prerequisites of others.
    return ownership_.HasCondition(&condition) != nullptr || ownership_.HadCondition(&condition) != nullptr;
}

std::vector<QuorMapHealthCondition> NodeStateRule::GetHealthConditionsFromPrerequisite(
    std::string_view prerequisite) const {
    return PrerequisiteParser::GetHealthConditionsFromPrerequisite(prerequisite, catalogue_);
}

std::string NodeStateRule::StateOf(const HealthConditionBase& condition, std::string_view affiliatedSystem) const {
    if (HealthConditionBought(condition)) return HealthConditionNode::BOUGHT;
    const std::vector<QuorMapHealthCondition> prerequisites =
        GetHealthConditionsFromPrerequisite(condition.Prerequisite());
    if (prerequisites.empty()) return HealthConditionNode::ENABLED;

    bool someOwned = false;
    bool someMissing = false;
    bool someRequired = false;
    bool someRiskFactor = false;
    // These two start true and are only ever cleared, by a missing prerequisite that is no risk
    // factor and by a missing one of the node's own system.
    bool otherKindsOwned = true;
    bool ownSystemOwned = true;
    for (const QuorMapHealthCondition& entry : prerequisites) {
        const HealthConditionBase& needed = *entry.AffiliatedHealthCondition;
        const bool owned = HealthConditionBought(needed);
        const bool riskFactor = needed.Type() == HealthConditionType::BOOSTER;
        someOwned = someOwned || owned;
        someMissing = someMissing || !owned;
        someRequired = someRequired || entry.Required;
        someRiskFactor = someRiskFactor || riskFactor;
        if (!riskFactor && !owned) otherKindsOwned = false;
        if (!owned && utils::EqualsIgnoringCase(needed.TargetSystem(), affiliatedSystem)) ownSystemOwned = false;
    }

    // This test precedes the own-system one: a disease that lacks just a risk factor is "Locked"
    // even if that factor targets the disease's own system.
    const bool onlyRiskFactorsMissing =
        condition.Type() == HealthConditionType::DISEASE && someMissing && someRiskFactor && otherKindsOwned;
    if (onlyRiskFactorsMissing) return HealthConditionNode::LOCKED;
    // For example, a node in the renal cluster with one missing prerequisite, a nervous one,
    // leaves ownSystemOwned true and is "Locked", even if that entry is required.
    if (someMissing && ownSystemOwned) return HealthConditionNode::LOCKED;
    if (someMissing && someRequired) return HealthConditionNode::DISABLED;
    if (!someOwned) return HealthConditionNode::DISABLED;
    // Reached with everything owned, or with a partial set: of two optional, non-risk-factor
    // prerequisites in the node's own system, one owned and one missing passes all the tests
    // above.
    return HealthConditionNode::ENABLED;
}

}  // namespace tavorin::interfaces::healthconditionsui
