/*
 * Plays the animations of one parsed skeleton on a pose and checks the bones, the slots and the
 * events that come out. The state writes animated values into the pose it was given, and the pose
 * turns them into global values down the chain of bones. Time moves only through the advance
 * calls, so each expected value follows from the keys and the seconds passed. Events come back as
 * a list for each step, in the order in which they fell due.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/animation/AnimationState.hpp"
#include "platform/animation/SkeletonParser.hpp"
#include "platform/animation/SkeletonFixture.hpp"

using namespace tavorin::platform::animation;
using Kind = AnimationEvent::Kind;

namespace {

// One degree in radians, the unit in which the pose holds its rotations.
constexpr float kDegree = static_cast<float>(std::numbers::pi / 180);

class AnimationStateTest : public ::testing::Test {
protected:
    // The index goes to the pose unchecked, so the name must be one the armature has. The same
    // holds for slots.
    const SkeletonPose::Bone& bone(const char* name) const {
        return pose.bone(static_cast<std::size_t>(body.boneIndex(name)));
    }
    const SkeletonPose::Slot& slot(const char* name) const {
        return pose.slot(static_cast<std::size_t>(body.slotIndex(name)));
    }
    // Starts from an empty list each time, so the result holds the events of this step alone.
    std::vector<AnimationEvent> advance(double seconds) {
        std::vector<AnimationEvent> out;
        state.advance(seconds, out);
        return out;
    }
    // Events that concern no slot carry -1 in the last place.
    static AnimationEvent frame(const char* name) { return {Kind::FrameEvent, "Wave", name, -1}; }

    // The order of these members matters: the armature is a reference into the shared data, the
    // pose is built on the armature, and the state on both.
    std::shared_ptr<const SkeletonData> data = SkeletonParser::parse(kBodySkeleton, "body.json");
    const ArmatureData& body = *data->armature("Body");
    SkeletonPose pose{body};
    AnimationState state{body, pose};
    const AnimationEvent loop{Kind::LoopComplete, "Wave", {}, -1};
    const AnimationEvent complete{Kind::Complete, "Wave", {}, -1};
};

}  // namespace

TEST_F(AnimationStateTest, RestPoseFollowsTheParentChain) {
    // Root at (10, 20); the arm 5 along it, turned a quarter clockwise; the hand 4 along the arm.
    EXPECT_FLOAT_EQ(bone("Arm").global.x, 15);
    // The arm's own turn does not move its origin: 10 + 5 = 15 across and still 20 down. Its
    // quarter turn does send the hand downwards, to 20 + 4 = 24.
    EXPECT_FLOAT_EQ(bone("Arm").global.y, 20);
    // Compared with a tolerance because the cosine of a quarter turn is not exactly zero in
    // floating point.
    EXPECT_NEAR(bone("Hand").global.x, 15, 1e-5);
    EXPECT_FLOAT_EQ(bone("Hand").global.y, 24);
    EXPECT_FLOAT_EQ(bone("Hand").global.rotation, 90 * kDegree);
    EXPECT_FLOAT_EQ(bone("Hand").global.scaleX, 2);
    EXPECT_FLOAT_EQ(bone("Marker").global.x, 7);
    EXPECT_FLOAT_EQ(bone("Marker").global.y, 27);
    EXPECT_EQ(slot("Light").alpha, 0.5f);
    EXPECT_FALSE(state.isPlaying());
    EXPECT_EQ(state.lastAnimationName(), "");
}

TEST_F(AnimationStateTest, OffsetsMoveABoneAndEverythingBelowIt) {
    // The values are x, y, rotation, scaleX and scaleY. An offset comes on top of the rest pose,
    // so the root moves from 20 to 30 down. The global values follow with the update on the next
    // line.
    pose.bone(static_cast<std::size_t>(body.boneIndex("Root"))).offset = {0, 10, 0, 2, 0.5f};
    pose.updateWorld();
    EXPECT_FLOAT_EQ(bone("Root").global.y, 30);
    EXPECT_FLOAT_EQ(bone("Arm").global.x, 20);  // 5 along a root now scaled by 2
    // Scales multiply axis by axis down the chain: the hand's own 2 times the root's 2 gives 4.
    // The arm's quarter turn in between does not swap the axes.
    EXPECT_FLOAT_EQ(bone("Hand").global.scaleX, 4);
    EXPECT_FLOAT_EQ(bone("Hand").global.scaleY, 0.5f);
}

TEST_F(AnimationStateTest, TweenedAndSteppedKeys) {
    ASSERT_TRUE(state.gotoAndPlay("Wave"));
    EXPECT_TRUE(state.isPlaying());
    advance(0.25);
    EXPECT_FLOAT_EQ(bone("Arm").animated.rotation, 112.5f * kDegree);  // linear from 90 to 180
    EXPECT_FLOAT_EQ(bone("Hand").animated.x, 4);                       // stepped: holds until its next key
    // A quadratic ease-out half way through its tween: 1 - (1 - 0.5) * (1 - 0.5) = 0.75, where a
    // linear one would give 0.5.
    const float quadOutHalf = 0.75f;
    EXPECT_FLOAT_EQ(slot("Light").alpha, quadOutHalf);
    EXPECT_EQ(slot("Light").displayIndex, 0);
    advance(0.25);
    // At 0.5 s the next keys are reached, so the stepped position, the shown image and the colour
    // change at once.
    EXPECT_FLOAT_EQ(bone("Hand").animated.x, 8);
    EXPECT_EQ(slot("Light").displayIndex, 1);
    EXPECT_EQ(slot("Light").color, 0xFF0000u);
    // The world follows: the hand sits 8 along the arm, now turned by 135 degrees.
    EXPECT_NEAR(bone("Hand").global.x, 15 + 8 * std::cos(135 * kDegree), 1e-4);
    EXPECT_NEAR(bone("Hand").global.y, 20 + 8 * std::sin(135 * kDegree), 1e-4);
}

TEST_F(AnimationStateTest, FrameEventsLoopsAndCompletion) {
    state.gotoAndPlay("Wave");
    std::vector<AnimationEvent> all;
    // Ten steps make 2.5 s, more than the two rounds of 1 s that Wave plays. The spare time must
    // add no event.
    for (int i = 0; i < 10; ++i)
        for (const auto& e : advance(0.25)) all.push_back(e);
    // The last round reports its loop like the one before it, and only then the completion.
    const std::vector<AnimationEvent> expected{frame("begin"), frame("mid"), frame("end"), loop,
                                               frame("begin"), frame("mid"), frame("end"), loop, complete};
    EXPECT_EQ(all, expected);
    EXPECT_FALSE(state.isPlaying());
    EXPECT_TRUE(state.isComplete());
    // The last frame holds.
    EXPECT_FLOAT_EQ(bone("Arm").animated.rotation, 180 * kDegree);

    // One long step reports the same, in the same order.
    state.gotoAndPlay("Wave");
    // Five seconds in one step pass the end as well: the events of both rounds are reported and
    // the rest of the time is dropped.
    EXPECT_EQ(advance(5), expected);

    // A loop count given at the call wins over the file's.
    state.gotoAndPlay("Wave", -1, 1);
    EXPECT_EQ(advance(1), (std::vector<AnimationEvent>{frame("begin"), frame("mid"), frame("end"), loop, complete}));
}

TEST_F(AnimationStateTest, LoopingForeverAndChildArmaturesToldToPlay) {
    state.gotoAndPlay("Beat", 0);
    // A child armature is told to play through an event that carries the index of its slot. The
    // state itself starts nothing.
    const int heart = body.slotIndex("Heart");
    const AnimationEvent pump{Kind::ChildPlay, "Beat", "Pump", heart};
    const AnimationEvent beatLoop{Kind::LoopComplete, "Beat", {}, -1};
    EXPECT_EQ(advance(0.3), std::vector<AnimationEvent>{pump});
    // From 0.3 s to 0.7 s Beat ends its round and passes the key at 0.2 s of the next, so the loop
    // comes before the second pump.
    EXPECT_EQ(advance(0.4), (std::vector<AnimationEvent>{beatLoop, pump}));
    // Ten more seconds go through many rounds without an end.
    for (int i = 0; i < 100; ++i) advance(0.1);
    EXPECT_TRUE(state.isPlaying());
}

TEST_F(AnimationStateTest, AZeroLengthPoseCompletesAtOnce) {
    ASSERT_TRUE(state.gotoAndPlay("Pose"));
    EXPECT_FLOAT_EQ(bone("Root").animated.x, 100);  // shown before any advance
    // Even a tiny step ends an animation without length. Its completion comes second, and only
    // that event is checked by kind.
    const auto events = advance(0.01);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, Kind::Complete);
    EXPECT_FALSE(state.isPlaying());
}

TEST_F(AnimationStateTest, FadeInBlendsFromThePoseShownBefore) {
    state.gotoAndPlay("Pose");
    // Completes Pose, so the fade below starts from a held pose and not from a running animation.
    advance(0.01);
    ASSERT_FLOAT_EQ(bone("Root").animated.x, 100);
    state.gotoAndPlay("Wave", 1.0);
    EXPECT_FLOAT_EQ(bone("Root").animated.x, 100);  // the change starts from what was shown
    advance(0.5);
    // Half of the one-second fade: 100 + (10 - 100) * 0.5 = 55. The global value has to follow the
    // blended one.
    EXPECT_FLOAT_EQ(bone("Root").animated.x, 55);  // halfway to Wave's rest value 10
    EXPECT_FLOAT_EQ(bone("Root").global.x, 55);
    advance(0.5);
    EXPECT_FLOAT_EQ(bone("Root").animated.x, 10);

    // Without a fade the new pose shows at once; the file's own fade-in applies when none is given.
    state.gotoAndPlay("Pose", 0);
    EXPECT_FLOAT_EQ(bone("Root").animated.x, 100);
    advance(0.01);
    state.gotoAndPlay("Beat");  // fadeIn 0.2 in the file
    advance(0.1);
    // Half of the file's 0.2 s. Beat leaves the root at its rest value 10, so the blend is again
    // 55.
    EXPECT_FLOAT_EQ(bone("Root").animated.x, 55);
}

TEST_F(AnimationStateTest, StopPlayOnGotoAndStopAndTimeScale) {
    state.gotoAndPlay("Wave");
    advance(0.25);
    state.stop();
    EXPECT_FALSE(state.isPlaying());
    EXPECT_TRUE(advance(1).empty());
    EXPECT_FLOAT_EQ(bone("Arm").animated.rotation, 112.5f * kDegree);
    state.play();
    // Play goes on from where it was stopped: 0.25 + 0.25 reaches the key at 0.5 s. Starting anew
    // would have reported "begin" first.
    EXPECT_EQ(advance(0.25), std::vector<AnimationEvent>{frame("mid")});

    // The second argument is the time to show, here half of Wave: 90 + 0.5 * 90 = 135 degrees.
    ASSERT_TRUE(state.gotoAndStop("Wave", 0.5));
    EXPECT_FALSE(state.isPlaying());
    EXPECT_FLOAT_EQ(bone("Arm").animated.rotation, 135 * kDegree);
    EXPECT_TRUE(advance(1).empty());

    state.gotoAndPlay("Wave");
    state.setTimeScale(2);
    // With the time scale at 2 this step counts as 0.5 s, which gives the same 135 degrees.
    advance(0.25);
    EXPECT_FLOAT_EQ(bone("Arm").animated.rotation, 135 * kDegree);
}

TEST_F(AnimationStateTest, UnknownAnimationChangesNothing) {
    state.gotoAndPlay("Wave");
    advance(0.25);
    EXPECT_FALSE(state.gotoAndPlay("Run"));
    EXPECT_FALSE(state.gotoAndStop("Run"));
    EXPECT_TRUE(state.isPlaying());
    EXPECT_EQ(state.lastAnimationName(), "Wave");
    // The refused calls did not disturb the time either: Wave goes on from 0.25 s and meets its
    // next event at 0.5 s.
    EXPECT_EQ(advance(0.25), std::vector<AnimationEvent>{frame("mid")});
}
