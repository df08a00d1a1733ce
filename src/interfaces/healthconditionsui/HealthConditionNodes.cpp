/*
 * Owns one panel's nodes and brings their stored states up to date by asking the rule about each
 * node's condition. Lookups and the list of enabled conditions only read what is stored, so a
 * caller who needs current answers runs UpdateNodes first.
 */
#include "interfaces/healthconditionsui/HealthConditionNodes.hpp"

#include <algorithm>

#include "healthconditions/HealthConditionBase.hpp"

namespace tavorin::interfaces::healthconditionsui {

// The node must not be null. The returned reference survives later additions, because a growing
// vector moves the owning pointers and not the nodes.
HealthConditionNode& HealthConditionNodes::AddNode(std::unique_ptr<HealthConditionNode> node) {
    nodes_.push_back(std::move(node));
    return *nodes_.back();
}

HealthConditionNode* HealthConditionNodes::GetNodeById(std::string_view id) const {
    // Hubs have no condition, so the null test must come before the id is read.
    const auto found = std::find_if(nodes_.begin(), nodes_.end(), [id](const auto& node) {
        return node->GetHealthCondition() != nullptr && node->GetHealthCondition()->Id() == id;
    });
    return found != nodes_.end() ? found->get() : nullptr;
}

std::vector<HealthConditionNode*> HealthConditionNodes::GetNodesBySystem(std::string_view name) const {
    std::vector<HealthConditionNode*> found;
    for (const auto& node : nodes_)
        if (node->AffiliatedSystem() == name) found.push_back(node.get());
    return found;
}

// A null list means every node, whereas an empty list updates none. The entries of a given list
// must not be null.
void HealthConditionNodes::UpdateNodes(double speed, const std::vector<HealthConditionNode*>* nodes) {
    if (nodes == nullptr) {
        for (const auto& node : nodes_) Update(*node, speed);
        return;
    }
    for (HealthConditionNode* node : *nodes) Update(*node, speed);
}

void HealthConditionNodes::Update(HealthConditionNode& node, double speed) const {
    if (const healthconditions::HealthConditionBase* condition = node.GetHealthCondition())
        node.SetState(rule_.StateOf(*condition, node.AffiliatedSystem()), speed);
}

std::vector<healthconditions::HealthConditionBase*> HealthConditionNodes::EnabledConditions() const {
    std::vector<healthconditions::HealthConditionBase*> enabled;
    for (const auto& node : nodes_)
        if (node->GetHealthCondition() != nullptr && node->State() == HealthConditionNode::ENABLED)
            enabled.push_back(node->GetHealthCondition());
    return enabled;
}

}  // namespace tavorin::interfaces::healthconditionsui
