#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/Matrix.hpp"
#include "platform/animation/ArmatureData.hpp"
#include "platform/animation/Transform.hpp"

namespace tavorin::platform::animation {

// The pose of one armature, free of any display: each bone's animated local transform, the
// offset that game code lays on top of it, and the resulting transform within the armature;
// each slot's shown display, opacity and tint. Animations write the animated part; game code
// writes offsets; updateWorld() works the chain out, parents first.
class SkeletonPose {
public:
    struct Bone {
        Transform animated;  // from the rest pose and the animation
        Transform offset;    // set by game code: added to the animated transform
        display::Matrix world;        // bone space to armature space
        // Within the armature: position from the chain, rotations added and scales
        // multiplied along it (what a widget reads as a bone's global position and scale).
        Transform global;
    };
    struct Slot {
        int displayIndex = 0;  // -1 shows nothing
        float alpha = 1;
        std::uint32_t color = 0xFFFFFF;
    };

    // The data must outlive the pose.
    explicit SkeletonPose(const ArmatureData& data);

    const ArmatureData& data() const { return *data_; }
    std::size_t boneCount() const { return bones_.size(); }
    std::size_t slotCount() const { return slots_.size(); }
    Bone& bone(std::size_t i) { return bones_[i]; }
    const Bone& bone(std::size_t i) const { return bones_[i]; }
    Slot& slot(std::size_t i) { return slots_[i]; }
    const Slot& slot(std::size_t i) const { return slots_[i]; }

    // Every bone and slot back to the file's rest values; offsets stay.
    void toRest();
    void updateWorld();

private:
    const ArmatureData* data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace tavorin::platform::animation
