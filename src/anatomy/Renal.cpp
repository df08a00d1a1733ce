/*
 * Passes the Renal name to the base and keeps its default rate range.
 */
#include "anatomy/Renal.hpp"

#include "anatomy/Anatomy.hpp"

namespace tavorin::anatomy {

Renal::Renal(clock::Regulator& regulator, const StageState& stage)
    : SystemBase(Anatomy::ANATOMY_RENAL, regulator, stage) {}

}  // namespace tavorin::anatomy
