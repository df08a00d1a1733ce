/*
 * A callout is opened beside a quad on the stage, then its side, bounds, pixels and closing are
 * checked. The helper show() opens, pads and skins the callout and runs a frame, so bounds read
 * afterwards are laid out. The origin has to be placed on the stage before that, because a callout
 * closes at a frame that finds its origin gone. Close events add up in one counter per test,
 * whichever callout sent them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Callout.hpp"
#include "platform/ui/PopUpManager.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::ui;
using display::TouchPhase;

namespace {

// An origin of 40 x 20 and content of 100 x 50; the callout has 10 of padding and 20 x 10
// arrows (10 x 20 on the sides) that overlap the background by 2.
class CalloutTest : public support::UiTest {
protected:
    std::shared_ptr<display::Quad> origin = std::make_shared<display::Quad>(40, 20, 0x00FF00);
    int closes = 0;

    // An empty list leaves the order of sides to the callout: the tests below get the bottom
    // first, and the top when the bottom has no room.
    std::shared_ptr<Callout> show(std::vector<Callout::Position> positions = {}) {
        auto callout = Callout::show(std::make_shared<display::Quad>(100, 50, 0xFFFFFF), *origin, std::move(positions));
        callout->setPadding(10);
        callout->setBackgroundSkin(std::make_shared<display::Quad>(10, 10, 0x202020));
        using P = Callout::Position;
        for (auto edge : {P::Top, P::Bottom}) {
            callout->setArrowSkin(edge, std::make_shared<display::Quad>(20, 10, 0xFF0000));
            callout->setArrowGap(edge, -2);
        }
        for (auto edge : {P::Left, P::Right}) {
            callout->setArrowSkin(edge, std::make_shared<display::Quad>(10, 20, 0xFF0000));
            callout->setArrowGap(edge, -2);
        }
        callout->addEventListener(Callout::CLOSE, [this](core::Event&) { ++closes; });
        // Skins, padding and gaps are set after the callout opens, so this frame is what brings
        // them into its position and size.
        frame();
        return callout;
    }
    display::Rectangle box(const Callout& c) const { return c.getBounds(stage.get()); }
};

}  // namespace

TEST_F(CalloutTest, SitsBelowItsOriginWithTheArrowAtTheOriginsCentre) {
    origin->setPosition(300, 100);
    stage->addChild(origin);
    auto callout = show();
    EXPECT_EQ(callout->position(), Callout::Position::Bottom);
    const auto b = box(*callout);
    EXPECT_FLOAT_EQ(b.y, 120);                 // under the origin's bottom
    // The background is the 50 of content plus 10 of padding above and below, which makes 78 in
    // all.
    EXPECT_FLOAT_EQ(b.height, 10 - 2 + 70);    // arrow, overlap, background
    EXPECT_FLOAT_EQ(b.x + b.width / 2, 320);   // centred on the origin
    const auto pixels = draw();
    // The arrow covers y 120 to 130 and the content y 138 to 188, so the two probes fall inside
    // one quad each.
    EXPECT_EQ(pixels.pixel(320, 123), (display::Rgba{255, 0, 0, 255}));  // the arrow's point
    EXPECT_EQ(pixels.pixel(320, 160), (display::Rgba{255, 255, 255, 255}));  // the content
}

TEST_F(CalloutTest, TakesTheNextSideWhereItFitsAndKeepsOffTheStageEdges) {
    Callout::setStagePaddings(16, 16, 16, 16);
    origin->setPosition(8, 340);  // no room below, little on the left
    stage->addChild(origin);
    // Below the origin only 400 - 360 - 16 = 24 remain for a callout 78 high, while above it there
    // is room. Centred on x = 28, the 120 wide callout would start at -32, hence the push to 16.
    auto callout = show();
    EXPECT_EQ(callout->position(), Callout::Position::Top);
    const auto b = box(*callout);
    EXPECT_FLOAT_EQ(b.bottom(), 340);
    EXPECT_FLOAT_EQ(b.x, 16);  // pushed right of the padding, the arrow still under the origin
    EXPECT_EQ(draw().pixel(28, 337), (display::Rgba{255, 0, 0, 255}));

    auto sideways = show({Callout::Position::Right});
    EXPECT_EQ(sideways->position(), Callout::Position::Right);
    EXPECT_FLOAT_EQ(box(*sideways).x, 48);
}

TEST_F(CalloutTest, ClosesOnATouchOutsideButNotOnTheTapThatOpenedIt) {
    origin->setPosition(300, 100);
    stage->addChild(origin);
    auto opener = stage->addChild(std::make_shared<Button>("open"));
    opener->setSize(40, 20);
    std::shared_ptr<Callout> callout;
    // The callout opens while the tap is still being dispatched, so the rest of that same tap must
    // not count as a touch outside.
    opener->addEventListener(Button::TRIGGERED, [&](core::Event&) { callout = show(); });
    frame();
    tap(20, 10);
    ASSERT_TRUE(callout);
    EXPECT_TRUE(PopUpManager::forStage(*stage).isPopUp(*callout));
    tap(320, 160);  // on the callout
    EXPECT_EQ(closes, 0);
    // The touch only begins here and never ends, which shows that the beginning alone closes the
    // callout.
    touch(2, TouchPhase::Began, 700, 350);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(PopUpManager::forStage(*stage).isPopUp(*callout));
}

TEST_F(CalloutTest, CanStayOpenOnTouchesOutsideAndFollowsAMovingOrigin) {
    origin->setPosition(300, 100);
    stage->addChild(origin);
    auto callout = show({Callout::Position::Bottom});
    callout->setCloseOnTouchBeganOutside(false);
    callout->setCloseOnTouchEndedOutside(false);
    tap(700, 350);
    EXPECT_EQ(closes, 0);
    origin->setX(400);
    frame();
    frame();
    EXPECT_FLOAT_EQ(box(*callout).x + box(*callout).width / 2, 420);
    callout->close(true);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(PopUpManager::forStage(*stage).popUpCount(), 0);

    // A callout whose origin left the stage closes: it has nothing left to point at.
    show();
    // Removing the origin does not need to close anything by itself; the check comes after the
    // next frame.
    origin->removeFromParent();
    frame();
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(PopUpManager::forStage(*stage).popUpCount(), 0);
}
