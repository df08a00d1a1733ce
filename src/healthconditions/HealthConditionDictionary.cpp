/*
 * Reads the condition elements in file order into owned objects and sums their points as it goes,
 * then turns the sums into the final totals once the last element is in. The lookups scan that one
 * list from the front, so their results keep its order. The pointers they hand out belong to the
 * catalogue and dangle after Dispose, whereas CreateById gives the caller an object of its own.
 * The totals are not worked out again when points change later.
 */
#include "healthconditions/HealthConditionDictionary.hpp"

#include <algorithm>
#include <array>

#include "healthconditions/ConditionElement.hpp"
#include "healthconditions/HealthConditionType.hpp"
#include "platform/core/Log.hpp"
#include "utils/TextCase.hpp"

namespace tavorin::healthconditions {

using anatomy::AnatomyPoints;

namespace {

// Pointers to members let CompleteTotals loop over the eight fields; a system missing here would
// drop out of the mean.
const std::array<double AnatomyPoints::*, 8> SYSTEMS{
    &AnatomyPoints::Circulatory, &AnatomyPoints::Digestive, &AnatomyPoints::Immune,      &AnatomyPoints::Renal,
    &AnatomyPoints::Muscular,    &AnatomyPoints::Nervous,   &AnatomyPoints::Respiratory, &AnatomyPoints::Skeletal,
};

constexpr const char* WHERE = "HealthConditionDictionary";

// Builds text such as: x.xml, condition element 3 "Flu" at byte 120. The id is skipped when empty,
// the byte when pugixml reports a negative offset.
std::string Place(const std::string& source, int ordinal, pugi::xml_node element) {
    std::string place = source + ", condition element " + std::to_string(ordinal);
    const std::string id = element.attribute("id").value();
    if (!id.empty()) place += " \"" + id + "\"";
    if (element.offset_debug() >= 0) place += " at byte " + std::to_string(element.offset_debug());
    return place;
}

}  // namespace

HealthConditionDictionary::HealthConditionDictionary(const pugi::xml_document& dict,
                                                     const HealthConditionContext& context,
                                                     const HealthConditionRegistry& classes, const std::string& source)
    : context_(context) {
    const pugi::xml_node root = dict.document_element();
    // Neither fault stops the constructor: an empty root has no children to loop over, and a root
    // of another name still has its condition children read.
    if (!root)
        platform::core::Log::trace(WHERE, source + ": no root element, the catalogue is empty");
    else if (std::string_view(root.name()) != "conditions")
        platform::core::Log::trace(WHERE, source + ": the root element is <" + root.name() + ">, not <conditions>");
    int ordinal = 0;
    // The ordinal counts left-out elements too, so a trace line gives the element's real place
    // among its siblings.
    for (pugi::xml_node element : root.children("condition")) Read(element, ++ordinal, classes, source);
    CompleteTotals();
}

HealthConditionDictionary::~HealthConditionDictionary() { Dispose(); }

bool HealthConditionDictionary::IsStageCondition(const HealthConditionBase& condition) {
    return utils::ContainsIgnoringCase(condition.Id(), "stage");
}

void HealthConditionDictionary::Read(pugi::xml_node element, int ordinal, const HealthConditionRegistry& classes,
                                     const std::string& source) {
    const ConditionElement read(element);
    const std::string id = read.Text("id");
    if (id.empty()) {
        platform::core::Log::trace(WHERE, Place(source, ordinal, element) + ": no id, the condition is left out");
        return;
    }
    for (const std::string& problem : read.Problems())
        platform::core::Log::trace(WHERE, Place(source, ordinal, element) + ": " + problem);
    // A duplicate is still stored: it counts in the totals and appears in the list lookups, while
    // Find stops at the earlier one.
    if (Find(id) != nullptr)
        platform::core::Log::trace(WHERE, Place(source, ordinal, element) +
                                              ": the id is taken by an earlier condition, lookups never find this one");
    std::unique_ptr<HealthCondition> condition = classes.Create(element, context_);
    if (!condition) {
        platform::core::Log::trace(WHERE, Place(source, ordinal, element) + ": its class made nothing, left out");
        return;
    }
    // Totals come first, because the move empties the pointer.
    AddToTotals(*condition);
    conditions_.push_back(std::move(condition));
}

void HealthConditionDictionary::AddToTotals(const HealthConditionBase& condition) {
    if (IsStageCondition(condition)) return;
    // A disease with -10 at first and -2 every 5000 ms, repeat count 10, would fit 73 ticks in
    // 365000 ms; the cap leaves 10, so it adds -30.
    if (condition.Type() == HealthConditionType::DISEASE)
        totalDiseasesPoints_.Add(condition.GetCulmulativeAnatomyPoints(SCALAR_DELAY));
    if (condition.Type() == HealthConditionType::BOOSTER)
        totalBoosterpoints_.Add(condition.GetCulmulativeAnatomyPoints(DELAY));
}

// Must run exactly once and after the last AddToTotals, since it adds 1 to the risk factors and
// overwrites the disease sums.
void HealthConditionDictionary::CompleteTotals() {
    // Risk-factor multipliers start at 1; the gauges' full scale is the diseases' power with
    // every risk factor held, averaged over the systems.
    double sum = 0;
    for (double AnatomyPoints::*system : SYSTEMS) {
        totalBoosterpoints_.*system += 1;
        sum += totalDiseasesPoints_.*system * (totalBoosterpoints_.*system);
    }
    // Products of -80 in one system and 0 in the other seven give a mean of -10 for all eight.
    const double mean = sum / SYSTEMS.size();
    for (double AnatomyPoints::*system : SYSTEMS) totalDiseasesPoints_.*system = mean;
}

HealthCondition* HealthConditionDictionary::Find(std::string_view id) const {
    const auto found = std::find_if(conditions_.begin(), conditions_.end(), [id](const auto& condition) {
        return utils::EqualsIgnoringCase(condition->Id(), id);
    });
    return found != conditions_.end() ? found->get() : nullptr;
}

HealthConditionBase* HealthConditionDictionary::FindById(std::string_view id) const { return Find(id); }

std::unique_ptr<HealthCondition> HealthConditionDictionary::CreateById(std::string_view id) const {
    const HealthCondition* found = Find(id);
    if (found == nullptr) return nullptr;
    return std::make_unique<HealthCondition>(found->HealthConditionXml(), context_);
}

std::vector<HealthConditionBase*> HealthConditionDictionary::GetBySystem(std::string_view system,
                                                                         const std::vector<int>& typeArray) const {
    const auto listed = [&typeArray](int type) {
        return std::find(typeArray.begin(), typeArray.end(), type) != typeArray.end();
    };
    const bool withRiskFactors = listed(HealthConditionType::BOOSTER);
    std::vector<HealthConditionBase*> found;
    for (const auto& condition : conditions_) {
        const bool ofSystem = listed(condition->Type()) && utils::EqualsIgnoringCase(condition->TargetSystem(), system);
        // One test for both cases keeps a risk factor of the asked system from being listed twice.
        if (ofSystem || (withRiskFactors && condition->Type() == HealthConditionType::BOOSTER))
            found.push_back(condition.get());
    }
    return found;
}

std::vector<HealthConditionBase*> HealthConditionDictionary::FindByHealthConditionType(int type) const {
    std::vector<HealthConditionBase*> found;
    for (const auto& condition : conditions_)
        if (condition->Type() == type) found.push_back(condition.get());
    return found;
}

void HealthConditionDictionary::Dispose() {
    // The destructor comes here too; after an earlier call it finds the list empty.
    for (const auto& condition : conditions_) condition->Dispose();
    conditions_.clear();
}

}  // namespace tavorin::healthconditions
