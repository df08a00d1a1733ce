#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationData.hpp"
#include "platform/animation/AnimationEvent.hpp"
#include "platform/animation/SkeletonPose.hpp"

namespace tavorin::platform::animation {

// Plays the animations of one armature into its pose: one animation at a time, started by
// name with a loop count and a fade-in from the pose shown before it, stopped and played on,
// advanced by a world clock. What happens on the way (frame events, loop ends, completion,
// child armatures told to play) is appended to the caller's list by advance().
class AnimationState {
public:
    // Both must outlive the state.
    AnimationState(const ArmatureData& data, SkeletonPose& pose);

    // Starts the named animation from its beginning, also when it is the one playing.
    // fadeIn < 0 takes the animation's own fade-in time, loops < 0 its own loop count (0 loops
    // forever). Shows its first pose at once (the pose of the change while fading in).
    // An unknown name changes nothing and gives false.
    bool gotoAndPlay(std::string_view name, double fadeIn = -1, int loops = -1);
    // Shows the named animation's pose at `seconds` from its start, without fading, stopped.
    bool gotoAndStop(std::string_view name, double seconds = 0);
    // Freezes the current animation where it is; play() goes on from there.
    void stop() { playing_ = false; }
    void play();

    bool isPlaying() const { return current_ != nullptr && playing_ && !complete_; }
    bool isComplete() const { return complete_; }
    // The animation last started, or empty before any.
    std::string lastAnimationName() const { return current_ ? current_->name : std::string(); }
    // Speeds this armature's animations up (above 1) or down; 0 holds them.
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

    void advance(double seconds, std::vector<AnimationEvent>& events);

    // Called when gotoAndPlay or gotoAndStop has shown a new pose outside advance(), so that
    // what draws the pose can follow at once.
    void setOnJump(std::function<void()> callback) { onJump_ = std::move(callback); }

private:
    void start(const AnimationData& animation, double fadeIn, int loops);
    void collectCues(double from, double to, std::vector<AnimationEvent>& events) const;
    void applyPose() const;
    double localTime() const;

    const ArmatureData& data_;
    SkeletonPose& pose_;
    const AnimationData* current_ = nullptr;
    double time_ = 0;  // since the start, across loops
    int loops_ = 1;
    bool playing_ = false;
    bool complete_ = false;
    bool fresh_ = false;  // nothing of the current animation advanced yet
    double fadeTotal_ = 0;
    double fadeElapsed_ = 0;
    double timeScale_ = 1;
    std::vector<Transform> fadeBones_;
    std::vector<SkeletonPose::Slot> fadeSlots_;
    std::function<void()> onJump_;
};

}  // namespace tavorin::platform::animation
