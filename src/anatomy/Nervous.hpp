#pragma once

#include "anatomy/SystemBase.hpp"

namespace tavorin::anatomy {

// Beats at a steady 60 a minute whatever its health.
class Nervous final : public SystemBase {
public:
    Nervous(clock::Regulator& regulator, const StageState& stage);
};

}  // namespace tavorin::anatomy
