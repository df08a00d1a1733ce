#pragma once

#include "anatomy/SystemBase.hpp"

namespace tavorin::anatomy {

// Beats at a steady 60 a minute whatever its health.
class Immune final : public SystemBase {
public:
    Immune(clock::Regulator& regulator, const StageState& stage);
};

}  // namespace tavorin::anatomy
