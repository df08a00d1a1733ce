/*
 * A small control with a settable natural size is used to check how changes lead to drawing,
 * measuring and touch areas. A setter only marks the control invalid; the next frame, or
 * validate() for a control that is not on the stage, calls draw() once for whatever has piled up.
 * There the box reports its natural size, and the control applies explicit sizes and limits to it.
 * The last tests put boxes in a layout group to see sizes travel upwards and back down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/VerticalLayout.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::ui;

namespace {

// Measures itself to `natural`, counts its draws and remembers the flags of the last one.
class Box : public Control {
public:
    // Writing this field directly marks nothing invalid. The tests do so only before the first
    // draw, which is pending anyway; later changes go through setNatural().
    Size natural{30, 20};
    int draws = 0;
    bool sawSize = false;
    bool sawData = false;

    void setNatural(Size s) {
        natural = s;
        invalidate(INVALID_DATA);
    }

protected:
    void draw() override {
        ++draws;
        // The flags are read inside draw(), while they still tell what caused it.
        sawSize = isInvalid(INVALID_SIZE);
        sawData = isInvalid(INVALID_DATA);
        // This is only the measured size: 300 x 5 with a maximum width of 200 and a minimum height
        // of 12 ends as 200 x 12.
        saveMeasurements(natural.width, natural.height);
    }
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class ControlTest : public support::UiTest {};

}  // namespace

TEST_F(ControlTest, ChangesAreDrawnOnceAtTheNextFrameWithWhatTheyTouched) {
    auto box = stage->addChild(std::make_shared<Box>());
    frame();
    EXPECT_EQ(box->draws, 1);
    box->setNatural({40, 20});
    box->setNatural({50, 20});
    // setNatural() raises only the data flag, so the size flag seen in the draw comes from this
    // call. It also lifts the measured height of 20 to 25.
    box->setMinHeight(25);
    EXPECT_EQ(box->draws, 1);  // nothing drawn yet
    frame();
    EXPECT_EQ(box->draws, 2);
    EXPECT_TRUE(box->sawData);
    EXPECT_TRUE(box->sawSize);
    EXPECT_EQ(box->actualWidth(), 50);
    EXPECT_EQ(box->actualHeight(), 25);
    frame();
    box->validate();
    EXPECT_EQ(box->draws, 2);  // nothing pending: nothing drawn
}

TEST_F(ControlTest, ExplicitSizeWinsOverMeasureAndMinMaxBoundTheMeasure) {
    auto box = std::make_shared<Box>();
    box->natural = {300, 5};
    box->setMaxWidth(200);
    box->setMinHeight(12);
    box->validate();
    EXPECT_EQ(box->actualWidth(), 200);
    EXPECT_EQ(box->actualHeight(), 12);
    box->setWidth(500);  // explicit: beyond the maximum, and at once
    EXPECT_EQ(box->actualWidth(), 500);
    EXPECT_EQ(box->width(), 500);
    // NaN stands for "no explicit size", so the natural 300 counts again and the maximum cuts it
    // to 200.
    box->setWidth(kNaN);  // measured again
    box->validate();
    EXPECT_EQ(box->actualWidth(), 200);
}

TEST_F(ControlTest, ResizeIsDispatchedOnlyWhenTheSizeChanges) {
    auto box = std::make_shared<Box>();
    int resizes = 0;
    box->addEventListener(Control::RESIZE, [&](core::Event&) { ++resizes; });
    box->validate();
    // The same size again causes another draw but no event; the one resize counted is the first
    // measurement.
    box->setNatural({30, 20});
    box->validate();
    EXPECT_EQ(resizes, 1);
    box->setNatural({31, 20});
    box->validate();
    EXPECT_EQ(resizes, 2);
}

TEST_F(ControlTest, TheTouchAreaIsNeverSmallerThanTheMinimumTouchSize) {
    auto box = stage->addChild(std::make_shared<Box>());
    box->natural = {20, 10};
    box->setPosition(100, 100);
    // The box covers x 100 to 120 and y 100 to 110. Its touch area grows to x 90 to 130 and y 90
    // to 120, and the probes lie one unit inside or outside those edges.
    box->setMinTouchWidth(40);
    box->setMinTouchHeight(30);
    frame();
    // Centred on the control: 10 beyond it left and right, 10 above and below.
    EXPECT_EQ(stage->hitTest({91, 105}), box.get());
    EXPECT_EQ(stage->hitTest({129, 91}), box.get());
    EXPECT_NE(stage->hitTest({89, 105}), box.get());
    EXPECT_NE(stage->hitTest({110, 121}), box.get());
}

TEST_F(ControlTest, AContentChangeHasTheEnclosingControlMeasureAgain) {
    auto group = stage->addChild(std::make_shared<LayoutGroup>());
    group->setLayout(std::make_shared<VerticalLayout>());
    auto box = group->addChild(std::make_shared<Box>());
    frame();
    EXPECT_EQ(group->actualWidth(), 30);
    // Only the box is touched here; the group has to learn of it without a call of its own.
    box->setNatural({80, 20});
    frame();
    EXPECT_EQ(group->actualWidth(), 80);
}

TEST_F(ControlTest, AChangeMadeAfterTheFramesLayoutIsStillDrawnRight) {
    auto box = stage->addChild(std::make_shared<Box>());
    frame();
    box->setNatural({60, 20});  // e.g. by a listener of the frame, after the stage's pass
    // There is no frame() before this, so drawing itself has to lay out what is still pending.
    draw();
    EXPECT_EQ(box->actualWidth(), 60);
}

TEST_F(ControlTest, LayoutsStackTheirItemsAndAlignThemInTheBox) {
    auto group = stage->addChild(std::make_shared<LayoutGroup>());
    auto layout = std::make_shared<VerticalLayout>();
    layout->setGap(5);
    // The order is top, right, bottom, left, as the expected sums show: 6 and 3 add to the width,
    // 2 and 4 to the height.
    layout->setPaddings(2, 3, 4, 6);
    layout->setHorizontalAlign(HorizontalAlign::Center);
    group->setLayout(layout);
    auto a = group->addChild(std::make_shared<Box>());
    auto b = group->addChild(std::make_shared<display::Quad>(10, 8));
    frame();
    EXPECT_EQ(group->actualWidth(), 6 + 30 + 3);
    EXPECT_EQ(group->actualHeight(), 2 + 20 + 5 + 8 + 4);
    EXPECT_EQ(a->x(), 6);
    EXPECT_EQ(b->x(), 6 + 10);  // centred in the 30 wide column
    EXPECT_EQ(b->y(), 2 + 20 + 5);

    // Justify stretches the box over its natural width of 30 to what the paddings leave of the
    // group's 100, which is 91.
    layout->setHorizontalAlign(HorizontalAlign::Justify);
    group->setWidth(100);
    frame();
    EXPECT_EQ(a->actualWidth(), 100 - 6 - 3);
}
