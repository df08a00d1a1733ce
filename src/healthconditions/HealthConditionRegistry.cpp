/*
 * Chooses the class that a condition element is built as, falling back to the plain one when no
 * maker is stored under its name.
 */
#include "healthconditions/HealthConditionRegistry.hpp"

#include <utility>

namespace tavorin::healthconditions {

// A repeated name replaces the earlier maker.
void HealthConditionRegistry::Register(std::string className, HealthCondition::Maker maker) {
    makers_.insert_or_assign(std::move(className), std::move(maker));
}

std::unique_ptr<HealthCondition> HealthConditionRegistry::Create(pugi::xml_node element,
                                                                 const HealthConditionContext& context) const {
    const auto found = makers_.find(ClassNameOf(element.attribute("id").value()));
    if (found == makers_.end()) return std::make_unique<HealthCondition>(element, context);
    return HealthCondition::Make(found->second, element, context);
}

std::string HealthConditionRegistry::ClassNameOf(std::string_view id) {
    std::string name(id);
    // Ids that differ only in their dots share a name: "A.BC" and "AB.C" both give "ABC".
    std::erase(name, '.');
    return name;
}

}  // namespace tavorin::healthconditions
