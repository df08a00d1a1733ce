#pragma once

#include "anatomy/Anatomy.hpp"
#include "anatomy/SystemBase.hpp"

namespace tavorin::anatomy {

// Beats at a steady 60 a minute whatever its health.
class Skeletal final : public SystemBase {
public:
    Skeletal(clock::Regulator& regulator, const StageState& stage)
        : SystemBase(Anatomy::ANATOMY_SKELETAL, regulator, stage) {}
};

}  // namespace tavorin::anatomy
