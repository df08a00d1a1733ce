#pragma once

#include <cstdint>
#include <random>

#include "assets/SimulatedPlayer.hpp"

namespace tavorin::assets {

// A player who plays without a plan: catches about half the popups and spends each point as soon
// as it buys something, on whatever disease or risk factor comes first to hand; he never touches
// the recovery setbacks.
class CarelessPlayer : public SimulatedPlayer {
public:
    explicit CarelessPlayer(std::uint64_t seed) : random(seed) {}
    double TapChance() const override { return 0.55; }
    const ConditionsCatalogue::Condition* Choose(const RunSimulator& run) override;

private:
    std::mt19937_64 random;
};

}  // namespace tavorin::assets
