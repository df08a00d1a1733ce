#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/Ease.hpp"
#include "platform/animation/Transform.hpp"

namespace tavorin::platform::animation {

// One animation of an armature, with its times turned from frames into seconds and every
// value a key leaves out filled with the rest value, so playing never looks at the file.
struct AnimationData {
    struct BoneKey {
        double time = 0;
        Transform value;
        Ease ease = Ease::linear();  // towards the next key
    };
    struct SlotKey {
        double time = 0;
        float alpha = 1;
        std::uint32_t color = 0xFFFFFF;
        std::optional<int> displayIndex;
        Ease ease = Ease::linear();
    };
    struct BoneTimeline {
        int bone = 0;
        std::vector<BoneKey> keys;  // at least one, in time order
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<SlotKey> keys;
        bool showsDisplays = false;  // some key gives a display index
    };
    // What happens at one moment of a loop: a frame event, or a child armature told to play.
    struct Cue {
        enum class Kind { Event, ChildPlay };
        double time = 0;
        Kind kind = Kind::Event;
        std::string name;  // the event's name, or the child armature's animation
        int slot = -1;     // ChildPlay: the slot whose child armature plays
    };

    std::string name;
    double duration = 0;  // seconds of one loop
    int loop = 1;         // 0 loops forever
    double fadeIn = 0;    // seconds
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<Cue> cues;  // in time order
    // Per bone and per slot of the armature, the index of its timeline here or -1.
    std::vector<int> timelineOfBone;
    std::vector<int> timelineOfSlot;
};

}  // namespace tavorin::platform::animation
