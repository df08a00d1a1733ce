/*
 * Feeds touches into a stage and checks when a tap gesture reports a possible and a recognised
 * tap. The stage's hit test decides which object a touch belongs to, the gesture follows the
 * touches of its target, and the types of its events are collected in a list that the tests
 * compare. Time comes from a manual clock that the touch helper moves, so holding times are exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ManualTimeSource.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TapGesture.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::display;

namespace {

class TapGestureTest : public ::testing::Test {
protected:
    void SetUp() override {
        other->setX(200);
        button->addChild(std::make_shared<Quad>(40, 20));  // a touch on a part is a touch on the button
        // These recorders are registered before the listeners a test adds, so they hear an event
        // first, even if a later listener stops it or drops the gesture.
        for (const char* type : {TapGesture::kPossible, TapGesture::kRecognized})
            gesture->addEventListener(type, [this](core::Event& e) { seen.push_back(e.type()); });
    }
    void touch(TouchPhase phase, float x, float y, int ms = 0, int id = 1) {
        // The clock moves before the touch is delivered, so ms is the time since the previous
        // touch, not since the finger went down.
        clock.advance(core::Milliseconds(ms));
        stage.processTouch(id, phase, x, y);
    }
    void tap(float x, float y) {
        touch(TouchPhase::Began, x, y);
        touch(TouchPhase::Ended, x, y, 100);
    }

    core::ManualTimeSource clock;
    Stage stage{clock, 800, 400};
    std::shared_ptr<Sprite> button = stage.addChild(std::make_shared<Sprite>());
    std::shared_ptr<Quad> other = stage.addChild(std::make_shared<Quad>(40, 20));
    // Declared after the button because it is built from it, and therefore also destroyed before
    // it.
    std::unique_ptr<TapGesture> gesture = std::make_unique<TapGesture>(*button);
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(TapGestureTest, ATouchThatBeginsAndEndsOnTheTargetIsATap) {
    Point at{};
    gesture->addEventListener(TapGesture::kRecognized, [&](core::Event& e) { at = *e.dataAs<Point>(); });
    touch(TouchPhase::Began, 10, 10);
    EXPECT_EQ(seen, std::vector<std::string>{"gesturePossible"});
    touch(TouchPhase::Moved, 14, 12, 50);
    touch(TouchPhase::Ended, 14, 12, 100);
    EXPECT_EQ(seen, (std::vector<std::string>{"gesturePossible", "gestureRecognized"}));
    // The event carries the point where the touch ended, not (10, 10) where it began.
    EXPECT_FLOAT_EQ(at.x, 14);
    EXPECT_FLOAT_EQ(at.y, 12);
}

TEST_F(TapGestureTest, TooFarTooLongOrEndingElsewhereIsNoTap) {
    struct Case {
        const char* what;
        float moveX;
        float endX, endY;
        int heldMs;
    };
    const Case cases[] = {
        {"moved away and back", 30, 10, 10, 100},
        {"ended too far", 10, 23, 10, 100},
        {"held too long", 10, 10, 10, 501},
        {"ended off the target", 10, 10, 18, 100},  // within the distance, but below the button
    };
    // With the part 16 high, y = 18 misses the button while being only 8 away from the start. The
    // other cases stay on the button, so distance or time alone must reject them.
    button->getChildAt(0)->setHeight(16);
    for (const auto& c : cases) {
        seen.clear();
        touch(TouchPhase::Began, 10, 10);
        touch(TouchPhase::Moved, c.moveX, 10, 10);
        // The move has already used 10 ms, so subtracting it makes the whole hold equal heldMs,
        // such as 10 + 491 = 501.
        touch(TouchPhase::Ended, c.endX, c.endY, c.heldMs - 10);
        EXPECT_EQ(seen, std::vector<std::string>{"gesturePossible"}) << c.what;
    }
    // Limits are the gesture's own to set.
    gesture->setMaxDuration(core::Milliseconds(1000));
    seen.clear();
    touch(TouchPhase::Began, 10, 10);
    touch(TouchPhase::Ended, 10, 10, 900);
    EXPECT_EQ(seen.back(), "gestureRecognized");
}

TEST_F(TapGestureTest, TouchesElsewhereAndSecondFingersAreIgnored) {
    tap(210, 10);
    EXPECT_TRUE(seen.empty());
    touch(TouchPhase::Began, 10, 10, 0, 1);
    // The second finger goes down and up on the button while the first is still held; it must
    // neither report another tap nor spoil the first one.
    touch(TouchPhase::Began, 20, 10, 10, 2);
    touch(TouchPhase::Ended, 20, 10, 10, 2);
    touch(TouchPhase::Ended, 10, 10, 10, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"gesturePossible", "gestureRecognized"}));
}

TEST_F(TapGestureTest, ARecognisedTapCanBeStopped) {
    int later = 0;
    gesture->addEventListener(TapGesture::kRecognized, [](core::Event& e) { e.stopImmediatePropagation(); });
    // Registered after the listener that stops the event, so it must not run.
    gesture->addEventListener(TapGesture::kRecognized, [&](core::Event&) { ++later; });
    tap(10, 10);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(seen.back(), "gestureRecognized");  // listeners before the stop still heard it
}

TEST_F(TapGestureTest, GesturesEndWithTheirTarget) {
    button->Dispose();
    tap(10, 10);
    EXPECT_TRUE(seen.empty());

    // A destroyed target leaves a gesture that does nothing and can still be dropped.
    auto target = std::make_shared<Quad>(40, 20);
    auto orphan = std::make_unique<TapGesture>(*target);
    // This was the only owner, so the quad is destroyed here while the gesture still exists;
    // target() must then give null instead of a dangling pointer.
    target.reset();
    EXPECT_EQ(orphan->target(), nullptr);
    orphan.reset();

    // A gesture disposed first leaves its target's other listeners alone.
    auto quad = stage.addChild(std::make_shared<Quad>(40, 20));
    quad->setY(100);
    int touches = 0;
    quad->addEventListener(TouchEvent::kType, [&](core::Event&) { ++touches; });
    TapGesture second(*quad);
    bool recognized = false;
    second.addEventListener(TapGesture::kRecognized, [&](core::Event&) { recognized = true; });
    second.Dispose();
    tap(10, 110);
    EXPECT_FALSE(recognized);
    // One call for Began and one for Ended, although the gesture on the same quad is gone.
    EXPECT_EQ(touches, 2);
}

TEST_F(TapGestureTest, AListenerMayDisposeTheGesture) {
    // The gesture is destroyed from inside its own event, during the Began touch. The dispatch has
    // to cope with that, and the Ended touch then finds no gesture.
    gesture->addEventListener(TapGesture::kPossible, [&](core::Event&) { gesture.reset(); });
    tap(10, 10);
    EXPECT_EQ(gesture, nullptr);
}
