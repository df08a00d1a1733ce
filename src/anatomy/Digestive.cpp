/*
 * Passes the Digestive name to the base and keeps its default rate range.
 */
#include "anatomy/Digestive.hpp"

#include "anatomy/Anatomy.hpp"

namespace tavorin::anatomy {

Digestive::Digestive(clock::Regulator& regulator, const StageState& stage)
    : SystemBase(Anatomy::ANATOMY_DIGESTIVE, regulator, stage) {}

}  // namespace tavorin::anatomy
