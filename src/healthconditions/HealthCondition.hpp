#pragma once

#include <functional>
#include <memory>
#include <pugixml.hpp>

#include "healthconditions/HealthConditionBase.hpp"
#include "healthconditions/HealthConditionContext.hpp"

namespace tavorin::healthconditions {

// The condition read from one <condition> element of the conditions file; the class of every
// condition that has no class of its own. Its texts are looked up once, in the language active
// when it is made.
class HealthCondition : public HealthConditionBase {
public:
    // Makes the object of a condition class from its element.
    using Maker =
        std::function<std::unique_ptr<HealthCondition>(pugi::xml_node element, const HealthConditionContext& context)>;

    // The element must outlive the object: it stays a handle into the conditions document.
    HealthCondition(pugi::xml_node element, const HealthConditionContext& context);

    // An object made by maker whose clones are made by maker too, so a condition with an effect
    // of its own keeps it in every running copy.
    static std::unique_ptr<HealthCondition> Make(const Maker& maker, pugi::xml_node element,
                                                 const HealthConditionContext& context);

    std::unique_ptr<HealthCondition> Clone() const override;

private:
    HealthConditionContext context_;
    // Empty for the plain class.
    Maker maker_;
};

}  // namespace tavorin::healthconditions
