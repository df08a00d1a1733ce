#pragma once

#include "sounds/AeSoundGroup.hpp"

namespace tavorin::sounds {

// The ambiance group; the game puts nothing in it.
class AmbianceGroup : public AeSoundGroup {
public:
    AmbianceGroup() : AeSoundGroup(AeSoundGroup::Ambiance) {}
};

}  // namespace tavorin::sounds
