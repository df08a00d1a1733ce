/*
 * Pop-ups are added over a button that fills the stage, so a touch that gets past them shows up in
 * its trigger count. The tests follow modal overlays from their making through resizing to their
 * removal, and compare the stage's child count to see that none stays behind. The second argument
 * of addPopUp() makes a pop-up modal and the third centres it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/PopUpManager.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::ui;

namespace {

class PopUpManagerTest : public support::UiTest {
protected:
    std::shared_ptr<Button> beneath = std::make_shared<Button>();
    int triggered = 0;

    void SetUp() override {
        UiTest::SetUp();
        beneath->setSize(800, 400);  // the whole screen is a button
        beneath->addEventListener(Button::TRIGGERED, [this](core::Event&) { ++triggered; });
        stage->addChild(beneath);
        frame();
    }
    // The manager belongs to the stage, so asking again gives the one that already holds the
    // pop-ups.
    PopUpManager& popUps() { return PopUpManager::forStage(*stage); }
};

}  // namespace

TEST_F(PopUpManagerTest, AModalOverlayTakesEveryTouchUntilThePopUpGoes) {
    auto popUp = std::make_shared<display::Quad>(100, 50, 0xFFFFFF);
    popUps().addPopUp(popUp, true, true);
    // Touches everywhere but on the pop-up, even where the overlay is invisible (alpha 0).
    for (auto [x, y] : {std::pair{10.f, 10.f}, std::pair{790.f, 390.f}, std::pair{360.f, 190.f}}) {
        tap(x, y);
        ASSERT_NE(stage->hitTest({x, y}), beneath.get());
    }
    tap(400, 200);  // on the pop-up itself
    EXPECT_EQ(triggered, 0);
    popUps().removePopUp(*popUp);
    tap(10, 10);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(stage->numChildren(), 1);  // the overlay went with the pop-up
}

TEST_F(PopUpManagerTest, ANonModalPopUpLetsTouchesBesideItThrough) {
    auto popUp = std::make_shared<display::Quad>(100, 50);
    popUps().addPopUp(popUp, false, false);
    // The pop-up is not centred and stays at the stage's origin, covering 100 x 50. This tap
    // misses it, while the one at (50, 25) lands in its middle and must not reach the button.
    tap(600, 300);
    EXPECT_EQ(triggered, 1);
    tap(50, 25);
    EXPECT_EQ(triggered, 1);
}

TEST_F(PopUpManagerTest, OverlaysComeFromTheFactoryAndCoverTheStage) {
    // This static factory serves pop-ups that bring none of their own; the factory passed with the
    // second pop-up takes precedence.
    PopUpManager::setOverlayFactory([] {
        auto dim = std::make_shared<display::Quad>(10, 10, 0x000000);
        dim->setAlpha(0.5f);
        return dim;
    });
    popUps().addPopUp(std::make_shared<display::Quad>(20, 20, 0xFFFFFF));
    popUps().addPopUp(std::make_shared<display::Quad>(20, 20, 0xFFFFFF), true, true,
                      [] { return std::make_shared<display::Quad>(10, 10, 0xFF0000); });
    // The order is button, overlay, pop-up, overlay, pop-up, which is why the loop looks at 1 and
    // 3.
    ASSERT_EQ(stage->numChildren(), 5);
    for (int i : {1, 3}) {
        // Both factories make quads of 10 x 10, so the manager has to stretch them to the stage.
        EXPECT_EQ(stage->getChildAt(i)->width(), 800);
        EXPECT_EQ(stage->getChildAt(i)->height(), 400);
    }
    const auto pixels = draw();
    // The top overlay is red and opaque; each overlay is a quad of its own.
    EXPECT_EQ(pixels.pixel(5, 5), (display::Rgba{255, 0, 0, 255}));
    EXPECT_NE(stage->getChildAt(1), stage->getChildAt(3));
}

TEST_F(PopUpManagerTest, CentredPopUpsStayCentredAsTheyAndTheStageChangeSize) {
    auto popUp = std::make_shared<Button>();
    popUp->setSize(100, 50);
    popUps().addPopUp(popUp, true, true);
    EXPECT_EQ(popUp->x(), 350);
    EXPECT_EQ(popUp->y(), 175);
    // No frame follows: the new place, (800 - 200) / 2 = 300, has to be there at once. On the
    // wider stage it becomes (1200 - 200) / 2 = 500.
    popUp->setSize(200, 100);
    EXPECT_EQ(popUp->x(), 300);
    stage->setViewport(1200, 400);  // the stage is now 1200 wide
    EXPECT_EQ(popUp->x(), 500);
    EXPECT_EQ(stage->getChildAt(1)->width(), 1200);
}

TEST_F(PopUpManagerTest, APopUpTakenOffByAnyoneLeavesWithItsOverlay) {
    auto first = std::make_shared<display::Quad>(20, 20);
    auto second = std::make_shared<display::Quad>(20, 20);
    // Without further arguments a pop-up is modal, as the check for the top modal one confirms.
    popUps().addPopUp(first);
    popUps().addPopUp(second, false);
    EXPECT_TRUE(popUps().isTopLevelPopUp(*first));  // only a modal pop-up above would cover it
    EXPECT_EQ(popUps().topModalPopUp(), first.get());
    auto third = std::make_shared<display::Quad>(20, 20);
    popUps().addPopUp(third);
    EXPECT_FALSE(popUps().isTopLevelPopUp(*first));
    popUps().removePopUp(*third, true);
    // The manager is not called here, so it has to notice the removal, forget the pop-up and take
    // its overlay away.
    first->removeFromParent();
    EXPECT_FALSE(popUps().isPopUp(*first));
    EXPECT_EQ(popUps().popUpCount(), 1);
    EXPECT_EQ(stage->numChildren(), 2);  // the button and the second pop-up
    // With the overlays gone, and the second pop-up only 20 x 20 and elsewhere, the button gets
    // this tap.
    tap(400, 300);
    EXPECT_EQ(triggered, 1);
}
