/*
 * Matches a condition type against one of the two sides; any other pairing, an unknown genericType
 * included, yields false.
 */
#include "healthconditions/HealthConditionGenericType.hpp"

#include "healthconditions/HealthConditionType.hpp"

namespace tavorin::healthconditions {

bool HealthConditionGenericType::IsTypeInGenericType(int type, int genericType) {
    return (genericType == KILL && type == HealthConditionType::DISEASE) ||
           (genericType == CURE && type == HealthConditionType::CURE);
}

}  // namespace tavorin::healthconditions
