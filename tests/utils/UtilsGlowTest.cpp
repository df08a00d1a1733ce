/*
 * Lifts an item out of its panel onto the stage with a pulsing halo behind it, then puts it back.
 * Starting records the original parents in a static list, and stopping uses that record to restore
 * them, so the two calls must be paired for the same item. The tests compare stage bounds before
 * and after, check the drawing order, and read pixels while the halo's blur follows the frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../platform/ui/UiTestSupport.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "utils/ItemGlow.hpp"
#include "utils/Utils.hpp"

using namespace tavorin;
using platform::display::Quad;
using platform::display::Rectangle;
using platform::display::Rgba;
using platform::display::Sprite;
using utils::ItemGlow;
using utils::Utils;

namespace {

// A 20 x 10 item at (10, 5) in a panel at (100, 80) scaled 2, so 40 x 20 on the stage from
// (120, 90), with a sibling drawn above it; and a pointer 4 x 4 at (6, 2), scaled 1.5, in a
// panel at (300, 40) scaled 0.5.
class GlowTest : public platform::ui::support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        panel = stage->addChild(std::make_shared<Sprite>());
        panel->setPosition(100, 80);
        panel->setScale(2);
        item = panel->addChild(std::make_shared<Quad>(20, 10, 0x404040));
        item->setPosition(10, 5);
        // Added after the item, so the item starts at index 0 with something above it.
        panel->addChild(std::make_shared<Quad>(1, 1));
        auto pointerPanel = stage->addChild(std::make_shared<Sprite>());
        pointerPanel->setPosition(300, 40);
        pointerPanel->setScale(0.5);
        pointer = pointerPanel->addChild(std::make_shared<Quad>(4, 4, 0xFF0000));
        pointer->setPosition(6, 2);
        pointer->setScale(1.5);
    }
    void TearDown() override {
        // The list is static and would carry a record from one test into the next, with parents
        // that no longer exist.
        Utils::allOverItem.clear();
        UiTest::TearDown();
    }

    // Bounds in stage coordinates can be compared across a change of parent, while x and y mean
    // something else in each parent.
    Rectangle onStage(const platform::display::DisplayObject& object) const { return object.getBounds(stage.get()); }

    std::shared_ptr<Sprite> panel;
    std::shared_ptr<Quad> item;
    std::shared_ptr<Quad> pointer;
};

void expectSameRect(const Rectangle& actual, const Rectangle& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

}  // namespace

TEST_F(GlowTest, TheLiftedItemsStayInPlaceAboveEverythingAndGoBackWhereTheyWere) {
    const Rectangle itemBefore = onStage(*item);
    const Rectangle pointerBefore = onStage(*pointer);
    // Kept now, since lifting the pointer changes its parent. The stage owns this panel, so the
    // plain pointer stays valid through the test.
    auto* pointerPanel = pointer->parent();
    Utils::StartGlowItem(renderer(), item, pointer);

    EXPECT_EQ(item->parent(), stage.get());
    EXPECT_FALSE(item->touchable());
    // Changing parents must not be visible: the position and scale are rewritten so that the item
    // covers the same part of the stage.
    expectSameRect(onStage(*item), itemBefore);
    expectSameRect(onStage(*pointer), pointerBefore);
    // The item's own scale of 1 times the panel's 2.
    EXPECT_FLOAT_EQ(item->scaleX(), 2);
    EXPECT_FLOAT_EQ(pointer->scaleX(), 0.75f) << "its own scale times its parents'";
    // From the top down the order is pointer, item, halo, so the halo can hide neither of the
    // other two.
    EXPECT_EQ(stage->getChildIndex(pointer.get()), stage->numChildren() - 1);
    EXPECT_EQ(stage->getChildIndex(item.get()), stage->numChildren() - 2);
    const auto halo = stage->getChildByName("glow");
    ASSERT_NE(halo, nullptr);
    EXPECT_EQ(stage->getChildIndex(halo.get()), stage->numChildren() - 3) << "right below the item";
    ASSERT_EQ(Utils::allOverItem.size(), 1u);
    EXPECT_EQ(Utils::allOverItem[0].originalParent, panel.get());
    EXPECT_EQ(Utils::allOverItem[0].overOriginalParent, pointerPanel);

    // Lets the pulse run for a while, so stopping is tested on a halo already in motion.
    frames(10);
    Utils::StopGlowItem(item, pointer);
    EXPECT_EQ(item->parent(), panel.get());
    EXPECT_EQ(panel->getChildIndex(item.get()), panel->numChildren() - 1) << "back on top of its parent";
    // Back in the panel's coordinates: the stage position (120, 90) becomes (10, 5) again.
    EXPECT_FLOAT_EQ(item->x(), 10);
    EXPECT_FLOAT_EQ(item->y(), 5);
    EXPECT_FLOAT_EQ(item->scaleX(), 1);
    EXPECT_FLOAT_EQ(item->scaleY(), 1);
    EXPECT_TRUE(item->touchable());
    EXPECT_EQ(pointer->parent(), pointerPanel);
    EXPECT_FLOAT_EQ(pointer->scaleY(), 1.5f);
    expectSameRect(onStage(*pointer), pointerBefore);
    EXPECT_TRUE(Utils::allOverItem.empty());
    EXPECT_EQ(stage->getChildByName("glow"), nullptr) << "no halo left";
}

TEST_F(GlowTest, NullOffStageAndNeverLiftedItemsChangeNothing) {
    Utils::StartGlowItem(renderer(), nullptr);
    // Never added to a parent, so there is no stage to lift it onto and no record may be made.
    auto loose = std::make_shared<Quad>(5, 5);
    Utils::StartGlowItem(renderer(), loose);
    EXPECT_TRUE(Utils::allOverItem.empty());
    EXPECT_EQ(loose->parent(), nullptr);

    item->setTouchable(false);
    Utils::StopGlowItem(item);
    // Even without a record, stopping turns touch back on, while the item stays in its parent.
    EXPECT_TRUE(item->touchable());
    EXPECT_EQ(item->parent(), panel.get());
}

TEST_F(GlowTest, AGoneParentLeavesTheItemOffTheScreenRatherThanOnTop) {
    Utils::StartGlowItem(renderer(), item);
    stage->removeChild(panel.get());
    // The stage has let go of the panel, so this drops the fixture's own hold on it. The item
    // lives on because the fixture and the stage still hold it.
    panel.reset();
    Utils::StopGlowItem(item);
    // With no parent to return to, the item must leave the stage. Its record goes as well.
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_TRUE(Utils::allOverItem.empty());
}

// Pixels of the screen round the lifted item (40 x 20 at (120, 90) over black): the halo is
// pale blue, its reach breathes out and back every half second, and it never covers the item.
TEST_F(GlowTest, TheHaloPulsesOnTheStageClockBehindTheItem) {
    ItemGlow inPanel(renderer(), *item, 5);
    EXPECT_EQ(inPanel.halo(), nullptr) << "only round an item lifted onto the stage";
    // Moves the item out of the panel by hand. The position is where it stood before, 100 + 2 x 10
    // = 120 and 80 + 2 x 5 = 90, and the scale is the panel's.
    stage->addChild(item);
    item->setPosition(120, 90);
    item->setScale(2);
    ItemGlow glow(renderer(), *item, 5);
    ASSERT_NE(glow.halo(), nullptr);
    EXPECT_EQ(stage->getChildIndex(glow.halo().get()), stage->getChildIndex(item.get()) - 1);

    // Draws the stage anew at each call, so every reading shows the halo as it is at that moment.
    const auto nearEdge = [this] { return draw().pixel(117, 100); };  // 3 units left of the item
    const Rgba start = nearEdge();
    frames(25, 20);  // 0.5 s: the far end of the pulse
    const Rgba wide = nearEdge();
    EXPECT_DOUBLE_EQ(glow.blur(), ItemGlow::PULSE_BLUR);
    frames(25, 20);  // and back
    const Rgba back = nearEdge();
    EXPECT_DOUBLE_EQ(glow.blur(), 5);

    // A wider blur brings more light to a point outside the item, so the same pixel must grow
    // brighter at the far end of the pulse.
    EXPECT_GT(wide.b, start.b + 20) << int(start.b) << " -> " << int(wide.b);
    EXPECT_GT(wide.b, wide.r) << "pale blue";
    EXPECT_GT(wide.g, wide.r);
    // The blur is back at its start of 5, so the pixel must match the first reading, with room for
    // rounding.
    EXPECT_NEAR(back.b, start.b, 2);
    EXPECT_EQ(draw().pixel(90, 100), (Rgba{0, 0, 0, 255})) << "far from the item";
    EXPECT_EQ(draw().pixel(140, 100), (Rgba{0x40, 0x40, 0x40, 255})) << "the item over its halo";

    glow.Dispose();
    EXPECT_FALSE(glow.pulsing());
    // The same pixel that glowed is black again: Dispose takes the halo off the stage as well as
    // stopping its pulse.
    EXPECT_EQ(draw().pixel(117, 100), (Rgba{0, 0, 0, 255}));
}
