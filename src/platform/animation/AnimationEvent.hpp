#pragma once

#include <string>

namespace tavorin::platform::animation {

// What an animation reports while it plays, in the order it happened within one advance.
struct AnimationEvent {
    enum class Kind {
        FrameEvent,    // `name`: the event's name
        LoopComplete,  // the end of one loop
        Complete,      // the end of the last loop
        ChildPlay,     // the child armature of `slot` is to play the animation `name`
    };

    Kind kind = Kind::FrameEvent;
    std::string animation;
    std::string name;
    int slot = -1;

    bool operator==(const AnimationEvent&) const = default;
};

}  // namespace tavorin::platform::animation
