/*
 * Checks how condition types 0 to 5 map to generic types: KILL accepts type 1 alone and CURE
 * accepts type 2 alone.
 */
#include <gtest/gtest.h>

#include "healthconditions/HealthConditionGenericType.hpp"

using tavorin::healthconditions::HealthConditionGenericType;

TEST(HealthConditionGenericTypeTest, OnlyDiseasesKillAndOnlyCuresCure) {
    for (int type = 0; type <= 5; ++type) {
        EXPECT_EQ(HealthConditionGenericType::IsTypeInGenericType(type, HealthConditionGenericType::KILL), type == 1)
            << type;
        EXPECT_EQ(HealthConditionGenericType::IsTypeInGenericType(type, HealthConditionGenericType::CURE), type == 2)
            << type;
        // A generic type that is neither KILL nor CURE must match none of the six types.
        EXPECT_FALSE(HealthConditionGenericType::IsTypeInGenericType(type, 3)) << type;
    }
}
