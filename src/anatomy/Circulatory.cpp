/*
 * Sets the heart's range of 60 to 180, so its first beat lasts 1000 ms.
 */
#include "anatomy/Circulatory.hpp"

#include "anatomy/Anatomy.hpp"

namespace tavorin::anatomy {

Circulatory::Circulatory(clock::Regulator& regulator, const StageState& stage)
    : SystemBase(Anatomy::ANATOMY_CIRCULATORY, regulator, stage) {
    UpdateRate(60, 180);
}

}  // namespace tavorin::anatomy
