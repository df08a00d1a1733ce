#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "interfaces/healthconditionsui/HealthConditionNode.hpp"
#include "interfaces/healthconditionsui/NodeStateRule.hpp"
#include "interfaces/healthconditionsui/ScreenFixture.hpp"

using namespace tavorin;
using interfaces::healthconditionsui::HealthConditionNode;
using interfaces::healthconditionsui::NodeStateRule;

namespace {

// Respiratory diseases with prerequisites in their own system, in the circulatory one and among
// the risk factors; two risk factors, one of which needs the other.
const std::string ROWS =
    R"(<condition id="Cold" type="1" targetSystem="Respiratory"/>)"
    R"(<condition id="Flu" type="1" targetSystem="Respiratory" prerequiste="Cold"/>)"
    R"(<condition id="Stroke" type="1" targetSystem="Circulatory"/>)"
    R"(<condition id="Booster.Smoker" type="3"/>)"
    R"(<condition id="Booster.Hereditary" type="3"/>)"
    R"x(<condition id="Booster.Family" type="3" prerequiste="Booster.Hereditary()"/>)x"
    R"(<condition id="Bronchitis" type="1" targetSystem="Respiratory" prerequiste="Cold&amp;&amp;Flu"/>)"
    R"(<condition id="Croup" type="1" targetSystem="Respiratory" prerequiste="Cold||Flu"/>)"
    R"(<condition id="Asthma" type="1" targetSystem="Respiratory" prerequiste="Cold||Stroke"/>)"
    R"(<condition id="Pneumonia" type="1" targetSystem="respiratory" prerequiste="Flu||Booster.Smoker"/>)"
    R"(<condition id="Embolism" type="1" targetSystem="Respiratory" prerequiste="Stroke&amp;&amp;Cold"/>)"
    R"(<condition id="Sneeze" type="1" targetSystem="Respiratory" prerequiste="Nothing"/>)"
    R"(<condition id="Recovery.Rest" type="4" prerequiste="Stroke"/>)";

class NodeStateRuleTest : public testsupport::ScreenTest {
protected:

    std::string StateOf(const std::string& id, const std::string& system) {
        return rule.StateOf(*catalogue->FindById(id), system);
    }

    const bool catalogued = Catalogued(ROWS);
    NodeStateRule rule{*catalogue, owned};
};

TEST_F(NodeStateRuleTest, StatesByWhatIsOwnedAndWhereTheMissingPrerequisitesLie) {
    struct Case {
        std::string id;
        std::string system;
        std::set<std::string> has;
        std::string state;
    };
    const std::string R = "Respiratory";
    const std::vector<Case> cases{
        {"Cold", R, {}, HealthConditionNode::ENABLED},
        {"Cold", R, {"cold"}, HealthConditionNode::BOUGHT},
        {"Sneeze", R, {}, HealthConditionNode::ENABLED},  // no prerequisite the catalogue holds
        {"Flu", R, {}, HealthConditionNode::DISABLED},
        {"Flu", R, {"Cold"}, HealthConditionNode::ENABLED},
        {"Bronchitis", R, {"Cold"}, HealthConditionNode::DISABLED},
        {"Bronchitis", R, {"Cold", "Flu"}, HealthConditionNode::ENABLED},
        {"Croup", R, {}, HealthConditionNode::DISABLED},
        {"Croup", R, {"Flu"}, HealthConditionNode::ENABLED},
        // One alternative of the own system owned does not open it while one of another
        // system is missing.
        {"Asthma", R, {"Cold"}, HealthConditionNode::LOCKED},
        {"Asthma", R, {}, HealthConditionNode::DISABLED},
        // Owning the alternative of the other system opens it: nothing of its own system is
        // required.
        {"Asthma", R, {"Stroke"}, HealthConditionNode::ENABLED},
        {"Asthma", R, {"Cold", "Stroke"}, HealthConditionNode::ENABLED},
        // Only a risk factor missing locks a disease, also as one of several alternatives.
        {"Pneumonia", R, {"Flu"}, HealthConditionNode::LOCKED},
        {"Pneumonia", R, {"Booster.Smoker"}, HealthConditionNode::ENABLED},
        {"Pneumonia", R, {}, HealthConditionNode::DISABLED},
        {"Embolism", R, {"Cold"}, HealthConditionNode::LOCKED},
        {"Embolism", R, {"Stroke"}, HealthConditionNode::DISABLED},
        // The same node seen from another cluster: the missing Cold now lies elsewhere.
        {"Embolism", "Circulatory", {"Stroke"}, HealthConditionNode::LOCKED},
        // A risk factor's node lies on its panel's own armature (no system), as its
        // prerequisite does (no target system).
        {"Booster.Family", "", {}, HealthConditionNode::DISABLED},
        {"Booster.Family", "", {"Booster.Hereditary"}, HealthConditionNode::ENABLED},
        {"Recovery.Rest", "", {}, HealthConditionNode::LOCKED},
    };
    for (const Case& c : cases) {
        owned.has = c.has;
        EXPECT_EQ(StateOf(c.id, c.system), c.state) << c.id << " in \"" << c.system << "\" owning "
                                                    << testing::PrintToString(c.has);
    }
}

TEST_F(NodeStateRuleTest, AConditionOfTheHistoryCountsAsOwnedLikeARunningOne) {
    owned.had = {"Cold"};
    EXPECT_TRUE(rule.HealthConditionBought(*catalogue->FindById("Cold")));
    EXPECT_EQ(StateOf("Cold", "Respiratory"), HealthConditionNode::BOUGHT);
    EXPECT_EQ(StateOf("Flu", "Respiratory"), HealthConditionNode::ENABLED);
    EXPECT_FALSE(rule.HealthConditionBought(*catalogue->FindById("Flu")));
}

}  // namespace
