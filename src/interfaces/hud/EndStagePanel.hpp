#pragma once

#include "interfaces/hud/OverPanelBase.hpp"

namespace tavorin::interfaces::hud {

// The won or lost end-of-stage panel. Its retry button dispatches StageEvent "stage_finish"
// with "Retry", its next and main-menu buttons "stage_finish" with no payload, each once the
// panel has stopped taking touches. The stage hides PanelArmature() until it has placed it.
class EndStagePanel : public OverPanelBase {};

}  // namespace tavorin::interfaces::hud
