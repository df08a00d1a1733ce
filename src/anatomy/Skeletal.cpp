/*
 * Passes the Skeletal name to the base and keeps its default rate range.
 */
#include "anatomy/Skeletal.hpp"

#include "anatomy/Anatomy.hpp"

namespace tavorin::anatomy {

Skeletal::Skeletal(clock::Regulator& regulator, const StageState& stage)
    : SystemBase(Anatomy::ANATOMY_SKELETAL, regulator, stage) {}

}  // namespace tavorin::anatomy
