#pragma once

#include "anatomy/SystemBase.hpp"

namespace tavorin::anatomy {

// The heart: 60 beats a minute at full health, 180 at none.
class Circulatory final : public SystemBase {
public:
    Circulatory(clock::Regulator& regulator, const StageState& stage);
};

}  // namespace tavorin::anatomy
