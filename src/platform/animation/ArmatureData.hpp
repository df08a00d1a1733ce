#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationData.hpp"
#include "platform/animation/BoneData.hpp"
#include "platform/animation/SlotData.hpp"

namespace tavorin::platform::animation {

// One armature of a skeleton file: its bones (parents first), slots (in drawing order) and
// animations.
struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;
    std::string defaultAnimation;  // empty: none

    int boneIndex(std::string_view boneName) const;
    int slotIndex(std::string_view slotName) const;
    const AnimationData* animation(std::string_view animationName) const;
};

}  // namespace tavorin::platform::animation
