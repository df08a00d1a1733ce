#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationEvent.hpp"
#include "platform/animation/AnimationState.hpp"
#include "platform/animation/Bone.hpp"
#include "platform/animation/SkeletonData.hpp"
#include "platform/animation/SkeletonPose.hpp"
#include "platform/animation/Slot.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/display/Sprite.hpp"

namespace tavorin::platform::animation {

// A built armature: bones, slots and their displays in one container (display()) that the
// display tree draws, and the animation state that moves them. Built by a SkeletonFactory;
// advanced by a WorldClock (or by hand). Nested armatures are owned by their parent's slots
// and advanced with it, at the parent's time scale.
//
// Events, each with the AnimationEvent as payload: "complete" at the end of an animation's
// last loop, "loopComplete" at the end of each loop, "frameEvent" for each frame event of
// the file (the event's name in AnimationEvent::name). They come after the displays show the
// pose of that moment.
//
// The armature writes a display's transform when its bone moves, and its alpha, tint and
// visibility when the slot's or bone's values change, so values game code sets on a display
// in between (a fade of a bone's image, say) hold until the animation changes them.
class Armature : public core::EventDispatcher {
public:
    static constexpr const char* kComplete = "complete";
    static constexpr const char* kLoopComplete = "loopComplete";
    static constexpr const char* kFrameEvent = "frameEvent";

    ~Armature() override;

    const std::string& name() const { return data_->name; }
    const std::shared_ptr<display::Sprite>& display() const { return display_; }
    AnimationState& animation() { return animation_; }
    const AnimationState& animation() const { return animation_; }
    // The armature whose slot shows this one, or null for a top-level armature.
    Armature* parentArmature() const { return parent_; }

    // A bone of this armature at any depth of its bone tree; null when there is none (or it
    // was removed). Bones of nested armatures are found through childArmature().
    Bone* getBone(std::string_view boneName) const;
    // In the file's order (parents first), without removed bones.
    std::vector<Bone*> bones() const;
    Slot* getSlot(std::string_view slotName) const;

    // Takes the bone and every bone below it out of the armature: their displays leave the
    // container (not disposed: the caller may keep or dispose them) and nothing moves them
    // any more.
    void removeBone(Bone& bone);

    // Places every display again from the current pose and the bones' offsets, now.
    void invalidUpdate();
    void advanceTime(double seconds);

    // Stops, drops listeners, disposes the nested armatures and the display container with
    // its children, and takes it off its parent. Safe to call twice; the destructor calls it.
    void Dispose();
    bool disposed() const { return disposed_; }

    const SkeletonPose& pose() const { return pose_; }

private:
    friend class SkeletonFactory;
    friend class Bone;
    friend class Slot;

    Armature(std::shared_ptr<const SkeletonData> skeleton, const ArmatureData& data, Armature* parent);
    // Called by the factory once every display is in place.
    void finishBuild();
    void syncDisplays(bool forceTransforms);
    void syncSlot(Slot& slot, bool forceTransforms);
    void show(Slot& slot, const std::shared_ptr<display::DisplayObject>& shown);
    void dispatchAll(const std::vector<AnimationEvent>& events);

    std::shared_ptr<const SkeletonData> skeleton_;
    const ArmatureData* data_;
    Armature* parent_;
    SkeletonPose pose_;
    AnimationState animation_;
    std::shared_ptr<display::Sprite> display_ = std::make_shared<display::Sprite>();
    std::vector<std::unique_ptr<Bone>> bones_;
    std::vector<std::unique_ptr<Slot>> slots_;
    bool disposed_ = false;
};

}  // namespace tavorin::platform::animation
