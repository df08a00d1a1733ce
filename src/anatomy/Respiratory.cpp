/*
 * Sets the lungs' range of 15 to 120, so the first breath lasts 4000 ms.
 */
#include "anatomy/Respiratory.hpp"

#include "anatomy/Anatomy.hpp"

namespace tavorin::anatomy {

Respiratory::Respiratory(clock::Regulator& regulator, const StageState& stage)
    : SystemBase(Anatomy::ANATOMY_RESPIRATORY, regulator, stage) {
    UpdateRate(15, 120);
}

}  // namespace tavorin::anatomy
