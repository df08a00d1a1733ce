/*
 * Passes the Nervous name to the base and keeps its default rate range.
 */
#include "anatomy/Nervous.hpp"

#include "anatomy/Anatomy.hpp"

namespace tavorin::anatomy {

Nervous::Nervous(clock::Regulator& regulator, const StageState& stage)
    : SystemBase(Anatomy::ANATOMY_NERVOUS, regulator, stage) {}

}  // namespace tavorin::anatomy
