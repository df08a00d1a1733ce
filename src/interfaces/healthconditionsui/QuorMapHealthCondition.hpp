#pragma once

namespace tavorin::healthconditions {
class HealthConditionBase;
}

namespace tavorin::interfaces::healthconditionsui {

// One prerequisite of a condition, as its prerequisite text names it.
struct QuorMapHealthCondition {
    // The run's catalogue object of that id; never null in a parsed list.
    healthconditions::HealthConditionBase* AffiliatedHealthCondition = nullptr;
    // Needed in every case (joined by "&&" or "&"), not one alternative of several.
    bool Required = true;
};

}  // namespace tavorin::interfaces::healthconditionsui
