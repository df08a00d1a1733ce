/*
 * Drives the stage with hand-made touch samples and checks which objects hear a TouchEvent and
 * what the event carries. Each test feeds an id, a phase and a stage position into processTouch,
 * and listeners on the quads, their panel or the stage note what arrives. The fixture's manual
 * clock supplies the timestamps, so time stands still unless a test advances it. The processor
 * keeps state between calls, so the order of the samples within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ManualTimeSource.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::display;

namespace {

// Turns a phase into a word so that a failed vector comparison prints readable text. There is no
// default case; the "?" is reached just for a value outside the enumerators.
const char* phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Hover: return "hover";
    }
    return "?";
}

}  // namespace

// Two 100 by 100 quads share a panel at the stage's origin: left covers x from 0 to 100 and right,
// once moved, 200 to 300. The members are built in the order written, and each needs the one above
// it: the stage takes the clock, the panel comes from the stage and the quads from the panel.
class TouchTest : public ::testing::Test {
protected:
    core::ManualTimeSource clock;
    Stage stage{clock, 800, 400};
    std::shared_ptr<Sprite> panel = stage.addChild(std::make_shared<Sprite>());
    std::shared_ptr<Quad> left = panel->addChild(std::make_shared<Quad>(100, 100));
    std::shared_ptr<Quad> right = panel->addChild(std::make_shared<Quad>(100, 100));

    // Without this shift both quads would lie on the same spot, and no position would hit left
    // alone.
    void SetUp() override { right->setX(200); }

    // Records the phase of the object's own touch in each event, "-" when it has none.
    static void listen(DisplayObject& o, std::vector<std::string>& out) {
        // The listener keeps references to both arguments, so the object and the vector have to
        // outlive the last touch that is processed.
        o.addEventListener(TouchEvent::kType, [&o, &out](core::Event& e) {
            const Touch* t = static_cast<TouchEvent&>(e).getTouch(o);
            out.push_back(t != nullptr ? phaseName(t->phase) : "-");
        });
    }
};

TEST_F(TouchTest, PhasesBubbleFromTheTargetAndCarryPositionsAndTimes) {
    std::vector<std::string> onLeft, onPanel;
    std::vector<Touch> touches;
    left->addEventListener(TouchEvent::kType, [&](core::Event& e) {
        const auto& te = static_cast<TouchEvent&>(e);
        const Touch* t = te.getTouch(*left);
        onLeft.push_back(phaseName(t->phase));
        // Copies the touch, because the checks below run after the event has been delivered.
        touches.push_back(*t);
        // The press hits the quad, not the panel around it, so the quad is the event's target and
        // the panel hears the event by bubbling.
        EXPECT_EQ(e.target(), left.get());
    });
    panel->addEventListener(TouchEvent::kType, [&](core::Event& e) {
        // Asking with a phase gives null for a touch in another phase, hence three times "other"
        // before "ended". The panel finds the touch although it began on a child.
        const Touch* t = static_cast<TouchEvent&>(e).getTouch(*panel, TouchPhase::Ended);
        onPanel.push_back(t != nullptr ? "ended" : "other");
    });

    clock.advance(core::Milliseconds(100));
    stage.processTouch(1, TouchPhase::Began, 10, 20);
    // The manual clock now reads 100 + 16 = 116 ms, the timestamp expected of the moved touch.
    clock.advance(core::Milliseconds(16));
    stage.processTouch(1, TouchPhase::Moved, 15, 28);
    stage.processTouch(1, TouchPhase::Stationary, 15, 28);
    stage.processTouch(1, TouchPhase::Ended, 15, 28);
    stage.processTouch(1, TouchPhase::Moved, 50, 50);  // after the end: nothing

    EXPECT_EQ(onLeft, (std::vector<std::string>{"began", "moved", "stationary", "ended"}));
    EXPECT_EQ(onPanel, (std::vector<std::string>{"other", "other", "other", "ended"}));
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0].timestamp, core::Milliseconds(100));
    EXPECT_EQ(touches[1].timestamp, core::Milliseconds(116));
    EXPECT_FLOAT_EQ(touches[1].previousGlobalX, 10);
    EXPECT_FLOAT_EQ(touches[1].globalY, 28);
    // The touch was recorded before this shift, and its global position stays (15, 28). Converted
    // now, it gives (15 - 5, 28 - 8) = (10, 20). The movement is a difference of two points, (15 -
    // 10, 28 - 20) = (5, 8), so the panel's offset cancels out.
    panel->setPosition(5, 8);  // locations follow the space asked for
    const Point local = touches[1].getLocation(*panel);
    const Point moved = touches[1].getMovement(*panel);
    EXPECT_FLOAT_EQ(local.x, 10);
    EXPECT_FLOAT_EQ(local.y, 20);
    EXPECT_FLOAT_EQ(moved.x, 5);
    EXPECT_FLOAT_EQ(moved.y, 8);
    // The late move of id 1 neither reached a listener nor opened a new touch.
    EXPECT_EQ(stage.touchProcessor().activeTouchCount(), 0);
}

TEST_F(TouchTest, ATouchKeepsTheObjectItBeganOnUntilItEnds) {
    std::vector<std::string> onLeft, onRight;
    listen(*left, onLeft);
    listen(*right, onRight);

    stage.processTouch(1, TouchPhase::Began, 50, 50);
    stage.processTouch(1, TouchPhase::Moved, 250, 50);  // over the right quad now
    stage.processTouch(1, TouchPhase::Ended, 250, 50);
    EXPECT_EQ(onLeft, (std::vector<std::string>{"began", "moved", "ended"}));
    // The right quad hears nothing, although x = 250 lies within its 200 to 300: the target is
    // chosen at the press and not looked up again.
    EXPECT_TRUE(onRight.empty());

    // A began without the previous ended (a lost event) closes the old touch first.
    stage.processTouch(2, TouchPhase::Began, 50, 50);
    stage.processTouch(2, TouchPhase::Began, 250, 50);
    // Left's last entry before this was the "began" of touch 2, so "ended" here can come from
    // nothing but the second press.
    EXPECT_EQ(onLeft.back(), "ended");
    EXPECT_EQ(onRight, std::vector<std::string>{"began"});
}

TEST_F(TouchTest, HoverFollowsTheMouseAndTellsTheObjectItLeft) {
    std::vector<std::string> onLeft, onRight;
    listen(*left, onLeft);
    listen(*right, onRight);

    stage.processTouch(0, TouchPhase::Hover, 10, 10);
    stage.processTouch(0, TouchPhase::Hover, 20, 10);
    stage.processTouch(0, TouchPhase::Hover, 210, 10);
    stage.processTouch(0, TouchPhase::Began, 210, 10);
    // The "-" is the third hover: at x = 210 the mouse is over the right quad, and left gets one
    // more event that holds no touch of its own. That is how an object learns that the mouse has
    // gone.
    EXPECT_EQ(onLeft, (std::vector<std::string>{"hover", "hover", "-"}));
    EXPECT_EQ(onRight, (std::vector<std::string>{"hover", "began"}));
    // The press turned the hovering mouse into an active touch under the same id 0.
    EXPECT_EQ(stage.touchProcessor().activeTouchCount(), 1);
    stage.processTouch(0, TouchPhase::Hover, 20, 10);  // a pressed mouse moves, it doesn't hover
    // x = 20 lies over the left quad, yet its list stays at three entries while the button is
    // down.
    EXPECT_EQ(onLeft.size(), 3u);
}

TEST_F(TouchTest, OtherFingersTravelAsStationaryAndDeadTargetsAreSkipped) {
    std::vector<std::size_t> sizes;
    std::vector<std::string> phasesOfOthers;
    stage.addEventListener(TouchEvent::kType, [&](core::Event& e) {
        const auto& touches = static_cast<TouchEvent&>(e).touches();
        sizes.push_back(touches.size());
        // Starts at 1 because the touch that caused the event comes first in the list; what
        // follows are the other fingers.
        for (std::size_t i = 1; i < touches.size(); ++i) phasesOfOthers.push_back(phaseName(touches[i].phase));
    });
    stage.processTouch(1, TouchPhase::Began, 10, 10);
    stage.processTouch(2, TouchPhase::Began, 210, 10);
    stage.processTouch(1, TouchPhase::Moved, 12, 10);
    // One finger is down at the first event and two at the next two. The other finger is finger 1
    // at the second event and finger 2 at the third, stationary both times.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 2, 2}));
    EXPECT_EQ(phasesOfOthers, (std::vector<std::string>{"stationary", "stationary"}));

    stage.processTouch(3, TouchPhase::Began, -5, 10);  // off the stage: not a touch
    EXPECT_EQ(stage.touchProcessor().activeTouchCount(), 2);

    // Two owners hold the quad, the panel and the fixture's pointer. Both have to let go, or the
    // quad would live on and still be a valid target.
    right->removeFromParent();
    right.reset();  // finger 2's target is gone
    const std::size_t before = sizes.size();
    stage.processTouch(2, TouchPhase::Moved, 220, 10);
    stage.processTouch(2, TouchPhase::Ended, 220, 10);
    // Neither sample of finger 2 reached the stage's listener, but its end was still processed:
    // the count falls from 2 to 1, and finger 1 remains.
    EXPECT_EQ(sizes.size(), before);
    EXPECT_EQ(stage.touchProcessor().activeTouchCount(), 1);
}
