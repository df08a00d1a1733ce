#pragma once

#include "anatomy/SystemBase.hpp"

namespace tavorin::anatomy {

// The lungs: 15 breaths a minute at full health, 120 at none.
class Respiratory final : public SystemBase {
public:
    Respiratory(clock::Regulator& regulator, const StageState& stage);
};

}  // namespace tavorin::anatomy
