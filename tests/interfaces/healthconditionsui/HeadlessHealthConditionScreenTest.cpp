/*
 * Runs the headless condition screen on a small catalogue and a settable set of owned conditions.
 * The tests follow the states of its nodes from the first refresh through queries, opening, buying
 * and updating, and then past disposal. Node states are stored, not worked out on reading: a
 * change of ownership shows only after a query of that panel, an opening or an update. Purchases
 * and closings reach the outside as events, which the tests catch with listeners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/HudEvent.hpp"
#include "healthconditions/HealthConditionType.hpp"
#include "interfaces/healthconditionsui/HeadlessHealthConditionScreen.hpp"
#include "interfaces/healthconditionsui/HealthConditionNodeType.hpp"
#include "interfaces/healthconditionsui/ScreenFixture.hpp"

using namespace tavorin;
using events::HudEvent;
using healthconditions::HealthConditionBase;
using healthconditions::HealthConditionType;
using interfaces::healthconditionsui::HeadlessHealthConditionScreen;
using interfaces::healthconditionsui::HealthConditionNode;
using interfaces::healthconditionsui::HealthConditionNodes;
using interfaces::healthconditionsui::HealthConditionNodeType;
using interfaces::healthconditionsui::HealthConditionScreen;

namespace {

// Types 1 to 4 are disease, cure, risk factor and recovery. Some rows are there to be left out of
// the panels: the two with "Stage" in their id, the disease of an unknown system and the cure.
// Stroke writes its system in lower case and must still land in the Circulatory cluster.
const std::string ROWS =
    R"(<condition id="Stroke" type="1" targetSystem="circulatory"/>)"
    R"(<condition id="Cold" type="1" targetSystem="Respiratory"/>)"
    R"(<condition id="Flu" type="1" targetSystem="Respiratory" prerequiste="Cold"/>)"
    R"(<condition id="Heart attack" type="1" targetSystem="Circulatory" prerequiste="Stroke||Booster.Smoker"/>)"
    R"(<condition id="Condition.Stage6" type="1" targetSystem="Circulatory"/>)"
    R"(<condition id="Lost" type="1" targetSystem="Elsewhere"/>)"
    R"(<condition id="Antibiotics" type="2" targetSystem="Respiratory"/>)"
    R"(<condition id="Booster.Smoker" type="3"/>)"
    R"(<condition id="Booster.Stage2" type="3"/>)"
    R"(<condition id="Recovery.BadMedicine" type="4"/>)"
    R"(<condition id="Recovery.Nosocomephobia2" type="4" prerequiste="Recovery.BadMedicine"/>)";

class HeadlessScreenTest : public testsupport::ScreenTest {
protected:


    // Keeps the order of the answer, since the tests compare order as well as content.
    static std::vector<std::string> Ids(const std::vector<HealthConditionBase*>& conditions) {
        std::vector<std::string> ids;
        for (const HealthConditionBase* condition : conditions) ids.push_back(condition->Id());
        return ids;
    }

    // Each node as "system/id:state", a hub as "system/hub:state".
    static std::vector<std::string> Nodes(const HealthConditionNodes& panel) {
        // A node without a condition is the hub of its system. Risk factors and recoveries have no
        // system, so their text starts with the slash.
        std::vector<std::string> nodes;
        for (const auto& node : panel.AllNodes()) {
            const std::string id = node->GetHealthCondition() ? node->GetHealthCondition()->Id() : "hub";
            nodes.push_back(node->AffiliatedSystem() + "/" + id + ":" + node->State());
        }
        return nodes;
    }

    // Exists for its initialiser, which fills the catalogue before the screen below dereferences
    // it. Moving it after the screen would dereference a null pointer.
    const bool catalogued = Catalogued(ROWS);
    HeadlessHealthConditionScreen screen{*catalogue, owned};
};

using Texts = std::vector<std::string>;

TEST_F(HeadlessScreenTest, PanelsHoldWhatAPlayerCanBuyWithTheStatesOfTheirFirstRefresh) {
    // Each of the eight systems has a hub, even where it has no disease, and hubs count as bought
    // from the start. Nothing is owned yet, so Stroke and Cold are open while Heart attack and Flu
    // wait for them.
    EXPECT_EQ(Nodes(*screen.Panel(HealthConditionType::DISEASE)),
              (Texts{"Circulatory/hub:Bought", "Circulatory/Stroke:Enabled", "Circulatory/Heart attack:Disabled",
                     "Respiratory/hub:Bought", "Respiratory/Cold:Enabled", "Respiratory/Flu:Disabled",
                     "Muscular/hub:Bought", "Nervous/hub:Bought", "Skeletal/hub:Bought", "Immune/hub:Bought",
                     "Digestive/hub:Bought", "Renal/hub:Bought"}));
    EXPECT_EQ(Nodes(*screen.Panel(HealthConditionType::BOOSTER)), Texts{"/Booster.Smoker:Enabled"});
    EXPECT_EQ(Nodes(*screen.Panel(HealthConditionType::RECOVERY)),
              (Texts{"/Recovery.BadMedicine:Enabled", "/Recovery.Nosocomephobia2:Disabled"}));
    // Cures have no panel, so the answer is null and not an empty panel.
    EXPECT_EQ(screen.Panel(HealthConditionType::CURE), nullptr);
    EXPECT_EQ(screen.Panel(HealthConditionType::BOOSTER)->AllNodes().front()->Type(),
              HealthConditionNodeType::RISKFACTORS);
}

TEST_F(HeadlessScreenTest, TheQueryRefreshesItsPanelAndAnswersTheEnabledConditionsInNodeOrder) {
    EXPECT_EQ(Ids(screen.GetAvailableConditionsForPurchase(HealthConditionType::DISEASE)), (Texts{"Stroke", "Cold"}));
    // Both owned conditions drop out of the answer because they are now bought, and Cold opens
    // Flu. Stroke alone does not open Heart attack, although the two prerequisites are joined by
    // "||".
    owned.has = {"Stroke", "Cold"};
    EXPECT_EQ(Ids(screen.GetAvailableConditionsForPurchase(HealthConditionType::DISEASE)), Texts{"Flu"})
        << "a heart attack still waits for the risk factor";
    owned.has.insert("Booster.Smoker");
    // Node order goes by system, so the circulatory Heart attack comes before the respiratory Flu,
    // whichever opened first.
    const Texts open{"Heart attack", "Flu"};
    EXPECT_EQ(Ids(screen.GetAvailableConditionsForPurchase(HealthConditionType::DISEASE)), open);
    // Asking again with nothing changed gives the same answer: a query does not use up what it
    // reports.
    EXPECT_EQ(Ids(screen.GetAvailableConditionsForPurchase(HealthConditionType::DISEASE)), open);

    // Only the asked panel is refreshed: the other panels keep their last states.
    owned.had = {"Recovery.BadMedicine"};
    EXPECT_EQ(screen.Panel(HealthConditionType::RECOVERY)->GetNodeById("Recovery.BadMedicine")->State(),
              HealthConditionNode::ENABLED);
    // The query refreshes the recovery panel. Bad medicine, being in the history, turns from
    // enabled to bought, and that opens the condition that needs it.
    EXPECT_EQ(Ids(screen.GetAvailableConditionsForPurchase(HealthConditionType::RECOVERY)),
              Texts{"Recovery.Nosocomephobia2"});
    // A type without a panel, be it cure or the unknown 0, gives an empty list.
    EXPECT_EQ(screen.GetAvailableConditionsForPurchase(HealthConditionType::CURE), std::vector<HealthConditionBase*>{});
    EXPECT_EQ(screen.GetAvailableConditionsForPurchase(0), std::vector<HealthConditionBase*>{});
}

TEST_F(HeadlessScreenTest, OpeningRefreshesEveryNodeAndBuyingAsksTheStageForAnOpenNodeOnly) {
    std::vector<HealthConditionNode*> asked;
    // Buying only raises this event with the chosen node. The listener plays the stage's part by
    // noting the node.
    screen.addEventListener(HudEvent::BUYCONDITION_CLICKED, [&asked](platform::core::Event& e) {
        asked.push_back(static_cast<HudEvent&>(e).params->SelectedHealthConditionNode);
    });
    HealthConditionNodes& map = *screen.Panel(HealthConditionType::DISEASE);
    // These references are used through the opening and the update below: a refresh changes the
    // nodes in place and does not replace them.
    HealthConditionNode& cold = *map.GetNodeById("Cold");
    HealthConditionNode& flu = *map.GetNodeById("Flu");
    EXPECT_FALSE(screen.Buy(cold)) << "closed";

    owned.has = {"Cold"};  // bought by a game event while the screen was closed
    // Setting the ownership has not touched the node; opening the screen does.
    EXPECT_EQ(flu.State(), HealthConditionNode::DISABLED);
    screen.Open({});
    EXPECT_TRUE(screen.IsOpen());
    EXPECT_EQ(flu.State(), HealthConditionNode::ENABLED);
    EXPECT_FALSE(screen.Buy(cold)) << "owned already";
    EXPECT_FALSE(screen.Buy(*map.GetNodeById("Heart attack")));
    EXPECT_TRUE(screen.Buy(flu));
    // One entry after four attempts: the closed screen, the owned node and the disabled node
    // raised no event.
    EXPECT_EQ(asked, std::vector<HealthConditionNode*>{&flu});

    // The stage adds it (it waits for the clock) and has the screen follow.
    owned.has.insert("Flu");
    screen.Update();
    EXPECT_EQ(flu.State(), HealthConditionNode::BOUGHT);
}

TEST_F(HeadlessScreenTest, ItOpensOnTheSlideAndSystemAskedForAndOnlyThePlayersCloseIsAnnounced) {
    int closes = 0;
    screen.addEventListener(HealthConditionScreen::CLOSE, [&closes](platform::core::Event&) { ++closes; });
    struct Case {
        std::optional<std::string> startPanel;
        std::optional<std::string> system;
        std::string slide;
        std::optional<std::string> zoomed;
    };
    // The order matters too: the third case follows one zoomed on Immune and must show no zoom, so
    // nothing carries over from the opening before. It also shows that "RiskFactors" falls back to
    // the Diseases slide and that an empty system name counts as none.
    const std::vector<Case> cases{
        {"Recovery", std::nullopt, "Recovery", std::nullopt},
        {"Diseases", "Immune", "Diseases", "Immune"},
        {"RiskFactors", "", "Diseases", std::nullopt},
        {std::nullopt, std::nullopt, "Diseases", std::nullopt},
    };
    for (const Case& c : cases) {
        events::HudEventParams params;
        params.HealthConditionStartPanel = c.startPanel;
        params.SystemName = c.system;
        screen.Open(params);
        EXPECT_EQ(screen.VisibleSlide(), c.slide);
        EXPECT_EQ(screen.ZoomedSystem(), c.zoomed);
        screen.Close(true);
        EXPECT_FALSE(screen.IsOpen());
    }
    // One announcement for each of the four cases, as each closed an open screen with true.
    EXPECT_EQ(closes, 4);
    // The loop left the screen closed, so this call finds nothing to close.
    screen.Close(true);
    screen.Open({});
    screen.Close(false);
    EXPECT_EQ(closes, 4) << "closing a closed screen, or for the stage's end, says nothing";
}

TEST_F(HeadlessScreenTest, ADisposedScreenNeverTouchesTheCatalogueTheStageDisposedBeforeIt) {
    screen.Open({});
    int closes = 0;
    screen.addEventListener(HealthConditionScreen::CLOSE, [&closes](platform::core::Event&) { ++closes; });
    // The catalogue goes first while the screen is still open, so closing and disposing the screen
    // has to work without reading a condition.
    catalogue->Dispose();
    screen.Dispose();
    EXPECT_FALSE(screen.IsOpen());
    // Disposal closes the screen without announcing it, as the stage's end does.
    EXPECT_EQ(closes, 0);
    // From here on each call must do nothing or answer with null or an empty list, since the
    // conditions behind the nodes are gone.
    screen.Update(0);
    screen.Open({});
    EXPECT_FALSE(screen.IsOpen());
    EXPECT_EQ(screen.Panel(HealthConditionType::DISEASE), nullptr);
    EXPECT_TRUE(screen.GetAvailableConditionsForPurchase(HealthConditionType::DISEASE).empty());
    EXPECT_EQ(screen.ConditionIcon("Stroke"), nullptr);
}

}  // namespace
