#pragma once

#include <cstddef>

#include "assets/CarefulPlayer.hpp"
#include "assets/SimulatedPlayer.hpp"

namespace tavorin::assets {

// A player who gambles on killing one system before the doctor's first visit: a patient taken to
// the emergency room before any visit never has his cure started. He delays the doctor, opens the
// heart's tree, saves for angina and a heart attack bought together, then plays carefully.
class BlitzPlayer : public SimulatedPlayer {
public:
    double TapChance() const override { return careful.TapChance(); }
    const ConditionsCatalogue::Condition* Choose(const RunSimulator& run) override;

private:
    CarefulPlayer careful;
    std::size_t step = 0;
};

}  // namespace tavorin::assets
