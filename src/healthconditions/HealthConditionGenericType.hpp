#pragma once

namespace tavorin::healthconditions {

// The two sides a condition can be on: the player's (it kills) and the doctors' (it cures).
struct HealthConditionGenericType {
    static constexpr int KILL = 1;
    static constexpr int CURE = 2;

    // Only diseases count as killing and only cures as curing; risk factors and recovery setbacks
    // are on neither side.
    static bool IsTypeInGenericType(int type, int genericType);
};

}  // namespace tavorin::healthconditions
