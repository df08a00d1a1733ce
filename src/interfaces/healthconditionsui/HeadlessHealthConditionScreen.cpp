/*
 * Fills three panels of nodes from the run's catalogue once, at construction, and afterwards only
 * refreshes their states by the shared rule. Opening, updating and asking for purchasable
 * conditions each trigger such a refresh. Buying relies on the state stored last and merely
 * dispatches an event, so a listener has to make the purchase and call Update for the nodes to
 * follow. Once disposed, the screen no longer opens, refreshes, hands out panels or sells.
 */
#include "interfaces/healthconditionsui/HeadlessHealthConditionScreen.hpp"

#include <array>

#include "anatomy/Anatomy.hpp"
#include "events/HudEvent.hpp"
#include "healthconditions/HealthConditionDictionary.hpp"
#include "healthconditions/HealthConditionType.hpp"
#include "interfaces/healthconditionsui/HealthConditionNodeType.hpp"
#include "platform/display/DisplayObject.hpp"
#include "utils/TextCase.hpp"

namespace tavorin::interfaces::healthconditionsui {

using anatomy::Anatomy;
using healthconditions::HealthConditionBase;
using healthconditions::HealthConditionType;

namespace {

// The body map's clusters, in the map's own order.
const std::array<const std::string*, 8> MAP_SYSTEMS{
    &Anatomy::ANATOMY_CIRCULATORY, &Anatomy::ANATOMY_RESPIRATORY, &Anatomy::ANATOMY_MUSCULAR,
    &Anatomy::ANATOMY_NERVOUS,     &Anatomy::ANATOMY_SKELETAL,    &Anatomy::ANATOMY_IMMUNE,
    &Anatomy::ANATOMY_DIGESTIVE,   &Anatomy::ANATOMY_RENAL,
};

}  // namespace

HeadlessHealthConditionScreen::HeadlessHealthConditionScreen(
    const healthconditions::HealthConditionDictionary& catalogue, const ConditionOwnership& ownership)
    : rule_(catalogue, ownership) {
    // The nodes must exist before the first Update, which replaces their empty starting states.
    BuildPanels(catalogue);
    Update(0);
}

// The qualified name fixes which Dispose runs during destruction. An earlier explicit Dispose does
// no harm, as the second call returns at once.
HeadlessHealthConditionScreen::~HeadlessHealthConditionScreen() { HeadlessHealthConditionScreen::Dispose(); }

void HeadlessHealthConditionScreen::BuildPanels(const healthconditions::HealthConditionDictionary& catalogue) {
    const auto onAPanel = [](const HealthConditionBase& condition, int type) {
        return condition.Type() == type && !healthconditions::HealthConditionDictionary::IsStageCondition(condition);
    };
    for (const std::string* system : MAP_SYSTEMS) {
        // The hub is added before its diseases and carries no condition, so refreshes pass over it
        // and it stays "Bought".
        map_.AddNode(std::make_unique<HealthConditionNode>(nullptr, HealthConditionNodeType::QUORMAP_SYSTEM, *system));
        // The catalogue is walked once per system, which groups the diseases by cluster and keeps
        // catalogue order inside each. The match ignores case, but the node receives the map's own
        // spelling, which the exact comparison in GetNodesBySystem needs. A disease whose target
        // system is none of the listed ones gets no node.
        for (const auto& condition : catalogue.Conditions())
            if (onAPanel(*condition, HealthConditionType::DISEASE) &&
                utils::EqualsIgnoringCase(condition->TargetSystem(), *system))
                map_.AddNode(std::make_unique<HealthConditionNode>(condition.get(),
                                                                   HealthConditionNodeType::QUORMAP_STANDARD, *system));
    }
    for (const auto& condition : catalogue.Conditions()) {
        if (onAPanel(*condition, HealthConditionType::BOOSTER))
            riskFactors_.AddNode(
                std::make_unique<HealthConditionNode>(condition.get(), HealthConditionNodeType::RISKFACTORS, ""));
        if (onAPanel(*condition, HealthConditionType::RECOVERY))
            recovery_.AddNode(
                std::make_unique<HealthConditionNode>(condition.get(), HealthConditionNodeType::RECOVERY, ""));
    }
}

void HeadlessHealthConditionScreen::Open(const events::HudEventParams& hudParams) {
    if (disposed_) return;
    isOpen_ = true;
    // Any value other than the recovery slide's name, "RiskFactors" included, opens the diseases.
    visibleSlide_ = hudParams.HealthConditionStartPanel == SLIDE_RECOVERY ? SLIDE_RECOVERY : SLIDE_DISEASES;
    zoomedSystem_ = hudParams.SystemName;
    // An empty name counts as no name, so zoomedSystem_ holds either a non-empty name or nothing.
    if (zoomedSystem_ && zoomedSystem_->empty()) zoomedSystem_.reset();
    Update(0);
}

void HeadlessHealthConditionScreen::Close(bool byPlayer) {
    if (!isOpen_) return;
    // The flag falls before the event goes out, so a listener to "close" already sees the screen
    // closed. Closing it again returns above and dispatches nothing.
    isOpen_ = false;
    zoomedSystem_.reset();
    if (byPlayer) dispatchEventWith(CLOSE);
}

void HeadlessHealthConditionScreen::Update(double speed) {
    // The stage disposes its catalogue before its screen: the nodes' conditions may be gone.
    if (disposed_) return;
    map_.UpdateNodes(speed);
    riskFactors_.UpdateNodes(speed);
    recovery_.UpdateNodes(speed);
}

HealthConditionNodes* HeadlessHealthConditionScreen::Panel(int type) {
    if (disposed_) return nullptr;
    switch (type) {
        case HealthConditionType::DISEASE:
            return &map_;
        case HealthConditionType::BOOSTER:
            return &riskFactors_;
        case HealthConditionType::RECOVERY:
            return &recovery_;
        default:
            return nullptr;
    }
}

std::vector<HealthConditionBase*> HeadlessHealthConditionScreen::GetAvailableConditionsForPurchase(int type) {
    HealthConditionNodes* panel = Panel(type);
    if (panel == nullptr) return {};
    // EnabledConditions reads stored states only, so without this refresh a purchase made since
    // the last one could still be listed.
    panel->UpdateNodes(0);
    return panel->EnabledConditions();
}

std::vector<QuorMapHealthCondition> HeadlessHealthConditionScreen::GetHealthConditionsFromPrerequisite(
    std::string_view prerequisite) const {
    return rule_.GetHealthConditionsFromPrerequisite(prerequisite);
}

std::shared_ptr<platform::display::DisplayObject> HeadlessHealthConditionScreen::ConditionIcon(
    std::string_view /*conditionId*/) const {
    return nullptr;
}

bool HeadlessHealthConditionScreen::Buy(HealthConditionNode& node) {
    // The state tested is the stored one, not a fresh answer of the rule. A hub is refused here
    // too, since its state is "Bought", so the event never carries a hub.
    if (!isOpen_ || disposed_ || node.State() != HealthConditionNode::ENABLED) return false;
    events::HudEventParams params;
    params.SelectedHealthConditionNode = &node;
    events::HudEvent buy(events::HudEvent::BUYCONDITION_CLICKED, params);
    dispatchEvent(buy);
    // True means that the event was dispatched, not that the condition was bought.
    return true;
}

void HeadlessHealthConditionScreen::Dispose() {
    if (disposed_) return;
    // Closing with false ends the open state without a "close" event, so listeners are not told to
    // resume anything during disposal.
    Close(false);
    disposed_ = true;
    removeAllEventListeners();
}

}  // namespace tavorin::interfaces::healthconditionsui
