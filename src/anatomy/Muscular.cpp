/*
 * Passes the Muscular name to the base and keeps its default rate range.
 */
#include "anatomy/Muscular.hpp"

#include "anatomy/Anatomy.hpp"

namespace tavorin::anatomy {

Muscular::Muscular(clock::Regulator& regulator, const StageState& stage)
    : SystemBase(Anatomy::ANATOMY_MUSCULAR, regulator, stage) {}

}  // namespace tavorin::anatomy
