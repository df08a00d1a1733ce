#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "anatomy/AnatomyPoints.hpp"
#include "healthconditions/HealthCondition.hpp"
#include "healthconditions/HealthConditionContext.hpp"
#include "healthconditions/HealthConditionRegistry.hpp"

namespace tavorin::healthconditions {

// One run's catalogue of health conditions: one object per <condition> element directly under
// the document's root, in file order, plus the per-system totals that set the full scale of the
// health-conditions screen's gauges. Every run builds its own from the one document the global
// assets keep, so a stage script's changes to costs and points last for that run only. Lookups
// compare ids without regard to case.
class HealthConditionDictionary {
public:
    // The spans, in game ms, over which risk factors and diseases are totalled.
    static constexpr int DELAY = 1000;
    static constexpr int SCALAR_DELAY = 365000;
    // How the trace lines name the file when the caller gives no other name.
    static inline const std::string SOURCE = "assets/conditions/conditions.xml";

    // The document must outlive the catalogue: the conditions keep handles to their elements.
    // An element without an id is left out; other faults of the file are traced once, here, and
    // read as the file's rules say (see ConditionElement).
    HealthConditionDictionary(const pugi::xml_document& dict, const HealthConditionContext& context,
                              const HealthConditionRegistry& classes = HealthConditionRegistry(),
                              const std::string& source = SOURCE);
    HealthConditionDictionary(pugi::xml_document&&, const HealthConditionContext&,
                              const HealthConditionRegistry& = HealthConditionRegistry(),
                              const std::string& = SOURCE) = delete;
    ~HealthConditionDictionary();
    HealthConditionDictionary(const HealthConditionDictionary&) = delete;
    HealthConditionDictionary& operator=(const HealthConditionDictionary&) = delete;

    // A condition that only a stage script adds (its id holds "stage" in any case); it stays out
    // of the totals and off the health-conditions screen.
    static bool IsStageCondition(const HealthConditionBase& condition);

    // The catalogue itself; callers may change its objects (the stage scripts do).
    const std::vector<std::unique_ptr<HealthCondition>>& Conditions() const { return conditions_; }
    // The mean over the eight systems of the year-long disease points, each weighed by that
    // system's risk-factor total, in all eight fields. Negative: disease points damage.
    const anatomy::AnatomyPoints& TotalDiseasesPoints() const { return totalDiseasesPoints_; }
    // Per system, 1 plus one second's increments of every risk factor.
    const anatomy::AnatomyPoints& TotalBoosterpoints() const { return totalBoosterpoints_; }

    // The catalogue object itself, shared by every caller for the rest of the run; nullptr when
    // none has that id.
    HealthConditionBase* FindById(std::string_view id) const;
    // A new plain condition with the file's values, whatever class or changes the catalogue
    // object has; nullptr when none has that id.
    std::unique_ptr<HealthCondition> CreateById(std::string_view id) const;
    // The conditions of those types that belong to that system, and every risk factor when
    // typeArray holds the risk-factor type, in file order.
    std::vector<HealthConditionBase*> GetBySystem(std::string_view system, const std::vector<int>& typeArray) const;
    std::vector<HealthConditionBase*> FindByHealthConditionType(int type) const;
    // Disposes and drops every condition; the document stays intact for the next run.
    void Dispose();

private:
    void Read(pugi::xml_node element, int ordinal, const HealthConditionRegistry& classes, const std::string& source);
    void AddToTotals(const HealthConditionBase& condition);
    void CompleteTotals();
    HealthCondition* Find(std::string_view id) const;

    HealthConditionContext context_;
    std::vector<std::unique_ptr<HealthCondition>> conditions_;
    anatomy::AnatomyPoints totalDiseasesPoints_;
    anatomy::AnatomyPoints totalBoosterpoints_;
};

}  // namespace tavorin::healthconditions
