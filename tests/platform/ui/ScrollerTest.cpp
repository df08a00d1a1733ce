#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "platform/ui/SimpleScrollBar.hpp"
#include "platform/ui/StageServices.hpp"
#include "platform/ui/VerticalLayout.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::ui;
using display::TouchPhase;

namespace {

// A 200 x 100 view at (100, 50) onto 1000 units of content: the limit is 900.
class ScrollerTest : public support::UiTest {
protected:
    std::shared_ptr<ScrollContainer> scroller = std::make_shared<ScrollContainer>();
    std::shared_ptr<display::Quad> content = std::make_shared<display::Quad>(200, 1000, 0x00FF00);

    void SetUp() override {
        UiTest::SetUp();
        scroller->setSize(200, 100);
        scroller->setPosition(100, 50);
        scroller->setHorizontalScrollPolicy(Scroller::ScrollPolicy::Off);
        scroller->addContent(content);
        stage->addChild(scroller);
        frame();
    }
    float position() const { return scroller->verticalScrollPosition(); }
    void drag(float fromY, float toY, int steps = 5, int ms = 16) {
        touch(1, TouchPhase::Began, 200, fromY);
        for (int i = 1; i <= steps; ++i) {
            frame(ms);
            touch(1, TouchPhase::Moved, 200, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(steps));
        }
    }
    void wheel(float notches) { StageServices::of(*stage).wheel(200, 100, 0, notches); }
};

}  // namespace

TEST_F(ScrollerTest, PositionsStayWithinZeroAndTheLimit) {
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 900);
    const struct {
        float asked, kept;
    } cases[] = {{-50, 0}, {450, 450}, {900, 900}, {2500, 900}};
    for (const auto& c : cases) {
        scroller->setVerticalScrollPosition(c.asked);
        EXPECT_EQ(position(), c.kept) << c.asked;
        frame();
        EXPECT_EQ(scroller->content().y(), -c.kept) << c.asked;
    }
}

TEST_F(ScrollerTest, DraggingMovesTheContentAndStopsAtTheLimits) {
    drag(140, 80);
    EXPECT_EQ(position(), 60);
    touch(1, TouchPhase::Moved, 200, 400);  // far past the top
    EXPECT_EQ(position(), 0);
    touch(1, TouchPhase::Ended, 200, 400);
    frames(60);
    EXPECT_EQ(position(), 0);
}

TEST_F(ScrollerTest, AThrowGoesOnAfterTheReleaseSlowsDownAndStops) {
    drag(140, 60, 4, 16);  // 80 units in 64 ms
    touch(1, TouchPhase::Ended, 200, 60);
    const float released = position();
    frame(100);
    const float early = position() - released;
    EXPECT_GT(early, 0);
    frames(20, 50);
    const float rest = position();
    EXPECT_GT(rest - released, early);
    frames(5, 50);
    EXPECT_EQ(position(), rest);
    EXPECT_FALSE(scroller->isScrolling());

    // A finger that stopped before lifting throws nothing.
    drag(140, 100, 3, 16);
    frame(300);
    touch(1, TouchPhase::Ended, 200, 100);
    const float held = position();
    frames(20, 50);
    EXPECT_EQ(position(), held);
}

TEST_F(ScrollerTest, TheWheelGlidesAStepAtATimeAndStopsAtTheLimits) {
    wheel(-1);  // towards the player: the content goes up
    EXPECT_EQ(position(), 0);  // glides: nothing moved yet
    frames(20);
    EXPECT_EQ(position(), 20);  // a fifth of the 100 units of view
    wheel(-3);
    wheel(-2);  // adds to the running glide
    frames(20);
    EXPECT_EQ(position(), 120);
    for (int i = 0; i < 80; ++i) wheel(-1);
    frames(20);
    EXPECT_EQ(position(), 900);
    wheel(10);
    frames(20);
    EXPECT_EQ(position(), 700);
}

TEST_F(ScrollerTest, WithPagesEveryScrollEndsOnAPage) {
    scroller->setSnapToPages(true);
    drag(140, 100);  // 40 of a 100 unit page, then held: back to the nearest page
    frame(300);
    touch(1, TouchPhase::Ended, 200, 100);
    frames(60);
    EXPECT_EQ(position(), 0);
    drag(140, 60);  // 80, held: the next page
    frame(300);
    touch(1, TouchPhase::Ended, 200, 60);
    frames(60);
    EXPECT_EQ(position(), 100);
    EXPECT_EQ(scroller->verticalPageIndex(), 1);
    drag(140, 120, 2);  // a short flick goes on to the next page, however fast: never two
    touch(1, TouchPhase::Ended, 200, 120);
    frames(60);
    EXPECT_EQ(position(), 200);
    scroller->scrollToPageIndex(-1, 4, core::Seconds(2));
    frames(60);  // one second of two
    EXPECT_GT(position(), 200);
    EXPECT_LT(position(), 400);
    frames(70);
    EXPECT_EQ(position(), 400);
    scroller->scrollToPageIndex(-1, 30);
    EXPECT_EQ(position(), 900);
    // A tap that catches a glide between pages lets it settle on the nearest one.
    scroller->scrollToPageIndex(-1, 0, core::Seconds(1));
    frames(20);
    tap(200, 100);
    frames(60);
    EXPECT_EQ(static_cast<int>(position()) % 100, 0);
}

TEST_F(ScrollerTest, AButtonUnderADragIsNotTriggered) {
    auto button = std::make_shared<Button>("In the list");
    button->setSize(200, 40);
    int triggered = 0;
    button->addEventListener(Button::TRIGGERED, [&](core::Event&) { ++triggered; });
    scroller->content().removeChildren();
    scroller->setLayout(std::make_shared<VerticalLayout>());
    scroller->addContent(button);
    scroller->addContent(std::make_shared<display::Quad>(200, 1000));
    frame();
    tap(200, 70);
    EXPECT_EQ(triggered, 1);
    drag(70, 60, 2);
    touch(1, TouchPhase::Moved, 200, 70);  // back over the button before letting go
    touch(1, TouchPhase::Ended, 200, 70);
    EXPECT_EQ(triggered, 1);
}

TEST_F(ScrollerTest, TheScrollBarShowsTheViewsShareAndPlace) {
    SimpleScrollBar& bar = scroller->verticalScrollBar();
    bar.thumb().setDefaultSkin(std::make_shared<display::Quad>(8, 10));
    frame();
    EXPECT_TRUE(bar.visible());
    EXPECT_FLOAT_EQ(bar.thumb().actualHeight(), 10);  // a tenth of 100 is its own 10
    scroller->setVerticalScrollPosition(450);
    frame();
    EXPECT_FLOAT_EQ(bar.thumb().y(), 45);  // halfway along the 90 it can travel

    content->setSize(200, 80);  // no longer scrolls
    scroller->content().invalidate();
    frame();
    EXPECT_FALSE(bar.visible());
    EXPECT_EQ(position(), 0);
    content->setSize(200, 100.004f);  // fits, but for a rounding
    scroller->content().invalidate();
    frame();
    EXPECT_FALSE(bar.visible());
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 0);
}

TEST_F(ScrollerTest, WithScrollingOffNothingMoves) {
    scroller->setVerticalScrollPolicy(Scroller::ScrollPolicy::Off);
    frame();
    drag(140, 60);
    touch(1, TouchPhase::Ended, 200, 60);
    wheel(-5);
    frames(30);
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 0);
}
