/*
 * Three screens are shown in turn by a navigator 400 wide, and their x positions are read partway
 * through the slides. A transition manager keeps a history of screens and takes its direction from
 * it: a new screen is a push from the right, a return to the one below is a pop from the left.
 * Linear easing over 100 ms makes positions easy to predict, as 50 ms is exactly half the way. The
 * count of completed transitions tells finished slides from those cut short.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/ScreenNavigator.hpp"
#include "platform/ui/ScreenSlidingStackTransitionManager.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::ui;

namespace {

// A 400 wide navigator whose screens slide over 100 ms, linearly.
class ScreenNavigatorTest : public support::UiTest {
protected:
    std::shared_ptr<ScreenNavigator> navigator = std::make_shared<ScreenNavigator>();
    std::shared_ptr<Screen> a = std::make_shared<Screen>(), b = std::make_shared<Screen>(), c = std::make_shared<Screen>();
    std::unique_ptr<ScreenSlidingStackTransitionManager> slides;
    int completed = 0;

    void SetUp() override {
        UiTest::SetUp();
        navigator->setSize(400, 300);
        stage->addChild(navigator);
        navigator->addScreen("a", a);
        navigator->addScreen("b", b);
        navigator->addScreen("c", c);
        slides = std::make_unique<ScreenSlidingStackTransitionManager>(*navigator);
        slides->setDuration(core::Milliseconds(100));
        slides->setEase(animation::Ease::linear());
        navigator->addEventListener(ScreenNavigator::TRANSITION_COMPLETE, [this](core::Event&) { ++completed; });
    }
    void TearDown() override {
        // The transition manager was built on the navigator and the stage's frames drive its
        // slides, so it goes before the fixture takes the rest down.
        slides.reset();
        UiTest::TearDown();
    }
};

}  // namespace

TEST_F(ScreenNavigatorTest, TheFirstScreenShowsAtOnceSizedToTheNavigator) {
    EXPECT_EQ(navigator->showScreen("a"), a.get());
    // The first screen has nothing to slide against, so it completes without a frame.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(a->actualWidth(), 400);
    EXPECT_EQ(a->screenID(), "a");
    EXPECT_EQ(a->owner(), navigator.get());
    // An unknown name gives null and leaves the current screen in place.
    EXPECT_EQ(navigator->showScreen("nowhere"), nullptr);
    EXPECT_EQ(navigator->activeScreenID(), "a");
}

TEST_F(ScreenNavigatorTest, PushesSlideInFromTheRightAndBackSlidesFromTheLeft) {
    navigator->showScreen("a");
    navigator->showScreen("b");  // a push
    EXPECT_EQ(b->x(), 400);
    frame(50);
    EXPECT_FLOAT_EQ(b->x(), 200);
    EXPECT_FLOAT_EQ(a->x(), -200);  // leaving to the left alongside
    EXPECT_EQ(completed, 1);
    // Together with the 50 before, this makes 110 ms, past the end of the slide; b still stops at
    // exactly 0.
    frame(60);
    EXPECT_EQ(b->x(), 0);
    EXPECT_EQ(completed, 2);  // the transition ended
    EXPECT_EQ(a->parent(), nullptr);  // and the old screen left

    navigator->showScreen("a");  // back to the one below: a pop
    // Everything is mirrored on the way back: a starts one width to the left, and b moves out to
    // the right.
    EXPECT_EQ(a->x(), -400);
    frame(50);
    EXPECT_FLOAT_EQ(b->x(), 200);
    frame(60);
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(completed, 3);
}

TEST_F(ScreenNavigatorTest, AChangeDuringASlideCutsItOffAndStartsFromTheScreensAsTheyAre) {
    navigator->showScreen("a");
    navigator->showScreen("b");
    frame(50);
    navigator->showScreen("c");  // b is half in
    // When the cut comes, b is at 200 and jumps to its end position of 0, so the new slide starts
    // with just two screens.
    EXPECT_EQ(a->parent(), nullptr);  // the screen that was leaving is gone
    EXPECT_EQ(b->x(), 0);
    EXPECT_EQ(c->x(), 400);
    EXPECT_EQ(completed, 1);  // the cut slide never completed
    // The frames last long enough to run the 100 ms slide to its end.
    frames(10, 20);
    EXPECT_EQ(c->x(), 0);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(completed, 2);
}

TEST_F(ScreenNavigatorTest, ScreensFromAFactoryAreMadeEachTimeAndDisposedWhenTheyLeave) {
    int made = 0;
    // A weak pointer lets the test watch the screen without keeping it alive.
    std::weak_ptr<display::DisplayObject> last;
    navigator->addScreen("made", [&] {
        ++made;
        auto s = std::make_shared<Screen>();
        s->addChild(std::make_shared<display::Quad>(10, 10));
        last = s;
        return s;
    });
    navigator->showScreen("made");
    // Without a slide the old screen leaves within showScreen(), so the next check needs no frame.
    slides->setSkipNextTransition(true);
    navigator->showScreen("a");
    EXPECT_TRUE(last.expired());  // disposed and released
    EXPECT_EQ(a->x(), 0);
    navigator->showScreen("made");
    frames(10);
    // The second showing called the factory again instead of reusing the first screen.
    EXPECT_EQ(made, 2);
    // A screen given as an object is only taken off: it serves again.
    EXPECT_EQ(a->parent(), nullptr);
    // This clears the registrations as well as the screen on show, so "a" is no longer known.
    navigator->removeAllScreens();
    EXPECT_EQ(navigator->activeScreen(), nullptr);
    EXPECT_FALSE(navigator->hasScreen("a"));
}
