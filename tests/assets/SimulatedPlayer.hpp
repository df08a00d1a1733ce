#pragma once

#include "assets/ConditionsCatalogue.hpp"

namespace tavorin::assets {

class RunSimulator;

// A way of playing a stage: how many bonus popups the player catches and what he buys.
class SimulatedPlayer {
public:
    virtual ~SimulatedPlayer() = default;
    virtual double TapChance() const = 0;
    // The condition to buy now, or none to wait; asked again after each purchase.
    virtual const ConditionsCatalogue::Condition* Choose(const RunSimulator& run) = 0;
};

}  // namespace tavorin::assets
