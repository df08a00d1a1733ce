#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "interfaces/healthconditionsui/HealthConditionNode.hpp"
#include "interfaces/healthconditionsui/NodeStateRule.hpp"

namespace tavorin::interfaces::healthconditionsui {

// The nodes of one panel of the health-conditions screen (the body map, the risk factors or the
// recovery conditions), in the order they were made, and their states by the rule. States are
// recomputed when asked, never kept up to date by events: between refreshes a node keeps the
// state it was given last.
class HealthConditionNodes {
public:
    explicit HealthConditionNodes(const NodeStateRule& rule) : rule_(rule) {}

    HealthConditionNode& AddNode(std::unique_ptr<HealthConditionNode> node);
    const std::vector<std::unique_ptr<HealthConditionNode>>& AllNodes() const { return nodes_; }
    // The first node whose condition has exactly that id (case counts), or nullptr.
    HealthConditionNode* GetNodeById(std::string_view id) const;
    // The nodes whose affiliated system is exactly that name.
    std::vector<HealthConditionNode*> GetNodesBySystem(std::string_view name) const;
    // Gives each of the nodes (all of them when none are named) its state now, to be shown over
    // speed seconds. Hubs, which have no condition, are passed over.
    void UpdateNodes(double speed = 0, const std::vector<HealthConditionNode*>* nodes = nullptr);
    // The conditions of the nodes whose stored state is "Enabled", in node order.
    std::vector<healthconditions::HealthConditionBase*> EnabledConditions() const;

private:
    void Update(HealthConditionNode& node, double speed) const;

    const NodeStateRule& rule_;
    std::vector<std::unique_ptr<HealthConditionNode>> nodes_;
};

}  // namespace tavorin::interfaces::healthconditionsui
