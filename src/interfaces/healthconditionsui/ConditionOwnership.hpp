#pragma once

namespace tavorin::healthconditions {
class HealthConditionBase;
}

namespace tavorin::interfaces::healthconditionsui {

// What the rule of what can be bought now asks of a run's owned conditions. The run's condition
// manager answers it; both lookups compare ids without regard to case and find nothing for a
// null argument.
class ConditionOwnership {
public:
    virtual ~ConditionOwnership() = default;
    // The running condition with that id, else the purchase of it that waits for the clock to run
    // again (the very object that was added), else nullptr.
    virtual healthconditions::HealthConditionBase* HasCondition(
        const healthconditions::HealthConditionBase* condition) const = 0;
    // The condition of the history (completed or stopped) with that id, else nullptr.
    virtual healthconditions::HealthConditionBase* HadCondition(
        const healthconditions::HealthConditionBase* condition) const = 0;

protected:
    ConditionOwnership() = default;
    ConditionOwnership(const ConditionOwnership&) = default;
    ConditionOwnership& operator=(const ConditionOwnership&) = default;
};

}  // namespace tavorin::interfaces::healthconditionsui
