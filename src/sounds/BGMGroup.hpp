#pragma once

#include "sounds/AeSoundGroup.hpp"

namespace tavorin::sounds {

// The background-music group; the game puts nothing in it.
class BGMGroup : public AeSoundGroup {
public:
    BGMGroup() : AeSoundGroup(AeSoundGroup::BGM) {}
};

}  // namespace tavorin::sounds
