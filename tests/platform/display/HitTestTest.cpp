#include <gtest/gtest.h>

#include <numbers>

#include "platform/core/ManualTimeSource.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::display;

class HitTest : public ::testing::Test {
protected:
    core::ManualTimeSource clock;
    Stage stage{clock, 800, 400};  // 800 x 400 units
    std::shared_ptr<Quad> bottom = stage.addChild(std::make_shared<Quad>(100, 100));
    std::shared_ptr<Sprite> group = stage.addChild(std::make_shared<Sprite>());
    std::shared_ptr<Quad> top = group->addChild(std::make_shared<Quad>(50, 50));

    DisplayObject* at(float x, float y) { return stage.hitTest({x, y}); }
};

TEST_F(HitTest, TopMostWinsAndHiddenOrUntouchableObjectsLetTouchesThrough) {
    EXPECT_EQ(at(25, 25), top.get());
    EXPECT_EQ(at(75, 75), bottom.get());
    top->setAlpha(0);  // a transparent object still takes touches (modal overlays rely on it)
    EXPECT_EQ(at(25, 25), top.get());
    top->setTouchable(false);
    EXPECT_EQ(at(25, 25), bottom.get());
    top->setTouchable(true);
    top->setVisible(false);
    EXPECT_EQ(at(25, 25), bottom.get());
    top->setVisible(true);
    group->setTouchable(false);  // an untouchable container hides its whole subtree
    EXPECT_EQ(at(25, 25), bottom.get());
}

TEST_F(HitTest, EmptyStageAreaIsTheStageAndOutsideIsNothing) {
    EXPECT_EQ(at(500, 300), &stage);
    EXPECT_EQ(at(-1, 10), nullptr);
    EXPECT_EQ(at(10, 400), nullptr);  // the bottom edge is outside
    EXPECT_EQ(at(100, 50), &stage);   // so is the quad's right edge
}

TEST_F(HitTest, RotatedScaledAndClippedObjectsAreHitWhereTheyAreDrawn) {
    // 100 x 20, turned a quarter clockwise about its top-left at (250, 0): covers x 230..250, y 0..100.
    auto bar = group->addChild(std::make_shared<Quad>(100, 20));
    bar->setPosition(250, 0);
    bar->setRotation(std::numbers::pi_v<float> / 2);
    EXPECT_EQ(at(240, 80), bar.get());
    EXPECT_EQ(at(280, 10), &stage);
    EXPECT_EQ(at(255, 50), &stage);

    group->setScale(2);  // the whole group doubles, bar now at x 460..500, y 0..200
    EXPECT_EQ(at(480, 150), bar.get());
    EXPECT_EQ(at(90, 90), top.get());

    group->setClipRect(Rectangle{0, 0, 20, 20});  // local to the group: stage 0..40
    EXPECT_EQ(at(30, 30), top.get());
    EXPECT_EQ(at(60, 60), bottom.get());
    EXPECT_EQ(at(480, 150), &stage);

    bar->setScaleX(0);  // collapsed to a line: nothing to hit
    group->setClipRect(std::nullopt);
    EXPECT_EQ(at(480, 150), &stage);
}
