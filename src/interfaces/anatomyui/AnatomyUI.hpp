#pragma once

#include <string>

#include "platform/display/Sprite.hpp"

namespace tavorin::interfaces::anatomyui {

// The animated body of the run, one view per body system. It takes each bonus popup placed
// on a system off that system again: as tapped when the player taps its view, as not tapped
// when the popup times out.
class AnatomyUI : public platform::display::Sprite {
public:
    // Raises that system's view over the others, fading over `speed` ms; a name it does not
    // hold does nothing.
    virtual void SetTopSystemByName(const std::string& systemName, double speed = 0) = 0;
    // Stops the body's animation and takes it off the animation clock.
    virtual void StopAnimation() = 0;
};

}  // namespace tavorin::interfaces::anatomyui
