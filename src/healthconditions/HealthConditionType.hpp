#pragma once

namespace tavorin::healthconditions {

// What a condition is. Diseases and recovery setbacks send weighted points to the body, cures send
// theirs unweighted, risk factors send nothing and raise the damage multipliers instead.
struct HealthConditionType {
    static constexpr int DISEASE = 1;
    static constexpr int CURE = 2;
    // A risk factor.
    static constexpr int BOOSTER = 3;
    // A recovery setback.
    static constexpr int RECOVERY = 4;
};

}  // namespace tavorin::healthconditions
