#pragma once

#include "anatomy/Anatomy.hpp"
#include "anatomy/SystemBase.hpp"

namespace tavorin::anatomy {

// The heart: 60 beats a minute at full health, 180 at none.
class Circulatory final : public SystemBase {
public:
    Circulatory(clock::Regulator& regulator, const StageState& stage)
        : SystemBase(Anatomy::ANATOMY_CIRCULATORY, regulator, stage) {
        UpdateRate(60, 180);
    }
};

}  // namespace tavorin::anatomy
