#pragma once

#include "anatomy/Anatomy.hpp"
#include "anatomy/SystemBase.hpp"

namespace tavorin::anatomy {

// Beats at a steady 60 a minute whatever its health.
class Immune final : public SystemBase {
public:
    Immune(clock::Regulator& regulator, const StageState& stage)
        : SystemBase(Anatomy::ANATOMY_IMMUNE, regulator, stage) {}
};

}  // namespace tavorin::anatomy
