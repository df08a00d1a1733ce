#pragma once

#include "anatomy/SystemBase.hpp"

namespace tavorin::anatomy {

// Beats at a steady 60 a minute whatever its health.
class Digestive final : public SystemBase {
public:
    Digestive(clock::Regulator& regulator, const StageState& stage);
};

}  // namespace tavorin::anatomy
