#pragma once

#include "platform/display/Sprite.hpp"

namespace tavorin::anatomy {
class SystemBase;
}

namespace tavorin::interfaces::anatomyui {

// The view of one body system inside the body view. It follows its system's popups, the
// clock's pauses and the system's beat, and counts a health above 100 as 100 for its decay.
class SystemBaseUI : public platform::display::Sprite {
public:
    virtual anatomy::SystemBase& System() const = 0;
};

}  // namespace tavorin::interfaces::anatomyui
