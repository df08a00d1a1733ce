#pragma once

#include "anatomy/Anatomy.hpp"
#include "anatomy/SystemBase.hpp"

namespace tavorin::anatomy {

// The lungs: 15 breaths a minute at full health, 120 at none.
class Respiratory final : public SystemBase {
public:
    Respiratory(clock::Regulator& regulator, const StageState& stage)
        : SystemBase(Anatomy::ANATOMY_RESPIRATORY, regulator, stage) {
        UpdateRate(15, 120);
    }
};

}  // namespace tavorin::anatomy
