#pragma once

#include "sounds/AeSoundGroup.hpp"

namespace tavorin::sounds {

// The music tracks.
class MusicGroup : public AeSoundGroup {
public:
    MusicGroup() : AeSoundGroup(AeSoundGroup::Music) {}
};

}  // namespace tavorin::sounds
