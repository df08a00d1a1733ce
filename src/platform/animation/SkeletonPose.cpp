/*
 * Resets bones and slots to the data's rest values and turns local bone transforms into armature
 * space; indices match those of the data throughout.
 */
#include "platform/animation/SkeletonPose.hpp"

namespace tavorin::platform::animation {

SkeletonPose::SkeletonPose(const ArmatureData& data)
    : data_(&data), bones_(data.bones.size()), slots_(data.slots.size()) {
    // Must come first: updateWorld() reads the animated transforms set here.
    toRest();
    updateWorld();
}

void SkeletonPose::toRest() {
    for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].animated = data_->bones[i].rest;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& s = data_->slots[i];
        slots_[i] = {s.displayIndex, s.alpha, s.color};
    }
}

void SkeletonPose::updateWorld() {
    // Bones are stored parents first, so one pass suffices.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        const Transform local = b.animated.plus(b.offset);
        const int parent = data_->bones[i].parent;
        if (parent < 0) {
            b.world = local.matrix();
            b.global = local;
            continue;
        }
        const Bone& p = bones_[static_cast<std::size_t>(parent)];
        // The bone's own matrix applies first, then its parent's, already worked out in this pass.
        b.world = local.matrix().then(p.world);
        // Rotations include the offsets: parent 0.5 and local 0.2 give 0.7.
        b.global = {b.world.tx, b.world.ty, p.global.rotation + local.rotation, p.global.scaleX * local.scaleX,
                    p.global.scaleY * local.scaleY};
    }
}

}  // namespace tavorin::platform::animation
