/*
 * Passes the Immune name to the base and keeps its default rate range.
 */
#include "anatomy/Immune.hpp"

#include "anatomy/Anatomy.hpp"

namespace tavorin::anatomy {

Immune::Immune(clock::Regulator& regulator, const StageState& stage)
    : SystemBase(Anatomy::ANATOMY_IMMUNE, regulator, stage) {}

}  // namespace tavorin::anatomy
