#pragma once

#include "anatomy/Anatomy.hpp"
#include "anatomy/SystemBase.hpp"

namespace tavorin::anatomy {

// Beats at a steady 60 a minute whatever its health.
class Muscular final : public SystemBase {
public:
    Muscular(clock::Regulator& regulator, const StageState& stage)
        : SystemBase(Anatomy::ANATOMY_MUSCULAR, regulator, stage) {}
};

}  // namespace tavorin::anatomy
