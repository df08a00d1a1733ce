#pragma once

#include "anatomy/Anatomy.hpp"
#include "anatomy/SystemBase.hpp"

namespace tavorin::anatomy {

// Beats at a steady 60 a minute whatever its health.
class Renal final : public SystemBase {
public:
    Renal(clock::Regulator& regulator, const StageState& stage)
        : SystemBase(Anatomy::ANATOMY_RENAL, regulator, stage) {}
};

}  // namespace tavorin::anatomy
