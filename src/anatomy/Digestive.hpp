#pragma once

#include "anatomy/Anatomy.hpp"
#include "anatomy/SystemBase.hpp"

namespace tavorin::anatomy {

// Beats at a steady 60 a minute whatever its health.
class Digestive final : public SystemBase {
public:
    Digestive(clock::Regulator& regulator, const StageState& stage)
        : SystemBase(Anatomy::ANATOMY_DIGESTIVE, regulator, stage) {}
};

}  // namespace tavorin::anatomy
