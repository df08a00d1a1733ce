#pragma once

#include "interfaces/hud/OverPanelBase.hpp"

namespace tavorin::interfaces::hud {

// The options over-panel: its switches change the player's settings at once (music and sound
// also mute their sound groups), its language choice takes effect at the next start. Its
// resume and quit buttons dispatch HudEvent "openoptionspanel" with OverPanelQuit false or
// true; its owner closes it then.
class OptionsPanel : public OverPanelBase {};

}  // namespace tavorin::interfaces::hud
