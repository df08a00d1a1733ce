#pragma once

#include <limits>

#include "anatomy/AnatomyPoints.hpp"

namespace tavorin::healthconditions {
class HealthConditionBase;
}

namespace tavorin::anatomy {

// The payload of a body event; each sender fills what its event carries.
struct AnatomyParams {
    // The per-system points of a condition update.
    AnatomyPoints anatomyPoints;
    // The length of the beat just reported, in game milliseconds, fraction kept.
    double systemRate = std::numeric_limits<double>::quiet_NaN();
    // The condition that sent the update.
    healthconditions::HealthConditionBase* condition = nullptr;
};

}  // namespace tavorin::anatomy
