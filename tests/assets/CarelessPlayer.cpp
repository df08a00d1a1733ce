/*
 * Gathers each disease and risk factor for sale that the purse covers and draws one from a seeded
 * generator.
 */
#include "assets/CarelessPlayer.hpp"

#include <vector>

#include "assets/RunSimulator.hpp"

namespace tavorin::assets {

const ConditionsCatalogue::Condition* CarelessPlayer::Choose(const RunSimulator& run) {
    std::vector<const ConditionsCatalogue::Condition*> affordable;
    for (const int type : {ConditionsCatalogue::kDisease, ConditionsCatalogue::kRiskFactor}) {
        for (const ConditionsCatalogue::Condition* condition : run.ForSale(type)) {
            if (run.Cost(*condition) <= run.Purse()) affordable.push_back(condition);
        }
    }
    // With an empty list the modulo below would divide by zero.
    if (affordable.empty()) return nullptr;
    return affordable[random() % affordable.size()];
}

}  // namespace tavorin::assets
