#pragma once

#include "sounds/AeSoundGroup.hpp"

namespace tavorin::sounds {

// Every sound effect of the game.
class SFXGroup : public AeSoundGroup {
public:
    SFXGroup() : AeSoundGroup(AeSoundGroup::SFX) {}
};

}  // namespace tavorin::sounds
