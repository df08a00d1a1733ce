#pragma once

#include "anatomy/Anatomy.hpp"
#include "anatomy/SystemBase.hpp"

namespace tavorin::anatomy {

// Beats at a steady 60 a minute whatever its health.
class Nervous final : public SystemBase {
public:
    Nervous(clock::Regulator& regulator, const StageState& stage)
        : SystemBase(Anatomy::ANATOMY_NERVOUS, regulator, stage) {}
};

}  // namespace tavorin::anatomy
