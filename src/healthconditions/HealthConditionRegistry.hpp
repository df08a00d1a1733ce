#pragma once

#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "healthconditions/HealthCondition.hpp"

namespace tavorin::healthconditions {

// The condition classes with effects of their own, by class name: a condition's id with every "."
// removed ("Recovery.Placebo" is built as the class registered as "RecoveryPlacebo"). Names match
// exactly, letter case included. The stage registers them when it builds its catalogue.
class HealthConditionRegistry {
public:
    void Register(std::string className, HealthCondition::Maker maker);
    // The object of the class registered for the element's id, else a plain HealthCondition.
    std::unique_ptr<HealthCondition> Create(pugi::xml_node element, const HealthConditionContext& context) const;

    static std::string ClassNameOf(std::string_view id);

private:
    std::map<std::string, HealthCondition::Maker, std::less<>> makers_;
};

}  // namespace tavorin::healthconditions
