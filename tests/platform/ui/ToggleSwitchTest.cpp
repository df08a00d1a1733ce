/*
 * Checks a toggle switch through touches and frames. A touch goes to the stage, the switch changes
 * its selected state and sends a change event, and the thumb then slides to its new side as frames
 * pass. The tests therefore read the state right after the release but wait for frames before they
 * read the thumb's final place. Others look at where the two texts stand and at a disabled switch.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/TextRenderer.hpp"
#include "platform/ui/ToggleSwitch.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::ui;
using display::TouchPhase;

namespace {

// A 140 x 60 track and a 60 x 60 thumb at (100, 100): the thumb travels 80 units.
class ToggleSwitchTest : public support::UiTest {
protected:
    std::shared_ptr<ToggleSwitch> toggle = std::make_shared<ToggleSwitch>();
    int changes = 0;

    void SetUp() override {
        UiTest::SetUp();
        // The skins' sizes give the switch its measures: 140 wide, with 140 - 60 = 80 units of
        // travel for the thumb.
        toggle->onTrack().setDefaultSkin(std::make_shared<display::Quad>(140, 60, 0x333333));
        toggle->thumb().setDefaultSkin(std::make_shared<display::Quad>(60, 60, 0xFFFFFF));
        toggle->setFontStyles(format(16));
        toggle->setOnText("ON");
        toggle->setOffText("OFF");
        toggle->setPosition(100, 100);
        toggle->addEventListener(Control::CHANGE, [this](core::Event&) { ++changes; });
        stage->addChild(toggle);
        frame();
    }
    float thumbX() const { return toggle->thumb().x(); }
};

}  // namespace

TEST_F(ToggleSwitchTest, ATapTogglesAndTheThumbSlidesOverTheToggleDuration) {
    EXPECT_EQ(toggle->actualWidth(), 140);
    EXPECT_EQ(thumbX(), 0);
    // The state and the event come with the release, before any frame; only the thumb takes time.
    tap(150, 130);
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_EQ(changes, 1);
    frame(75);  // half of 150 ms
    EXPECT_GT(thumbX(), 20);
    EXPECT_LT(thumbX(), 80);
    // Adds 100 ms to the 75 already passed, which is more than the 150 of the slide, so the thumb
    // has arrived.
    frames(5, 20);
    EXPECT_EQ(thumbX(), 80);
    tap(150, 130);
    EXPECT_FALSE(toggle->isSelected());
    EXPECT_EQ(changes, 2);
}

TEST_F(ToggleSwitchTest, ADragSettlesOnTheNearerSide) {
    touch(1, TouchPhase::Began, 130, 130);
    touch(1, TouchPhase::Moved, 160, 130);  // 30 of 80: not past the middle
    frame();
    // The thumb moves by as much as the finger, 160 - 130 = 30, wherever on it the finger came
    // down.
    EXPECT_FLOAT_EQ(thumbX(), 30);
    touch(1, TouchPhase::Ended, 160, 130);
    EXPECT_FALSE(toggle->isSelected());
    // Settling back on the side it started from sends no change event.
    EXPECT_EQ(changes, 0);

    touch(1, TouchPhase::Began, 130, 130);
    // 60 of 80 is past the middle at 40, so the release selects the switch.
    touch(1, TouchPhase::Moved, 190, 130);
    touch(1, TouchPhase::Ended, 190, 130);
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_EQ(changes, 1);
    frames(10, 20);
    EXPECT_EQ(thumbX(), 80);
}

TEST_F(ToggleSwitchTest, TheOnTextShowsBesideTheThumbOnTheLeftAndTheOffTextOnTheRight) {
    // Off: the thumb is at the left, the "off" text centred in the 80 units right of it.
    TextRenderer* off = nullptr;
    TextRenderer* on = nullptr;
    // The texts sit one level down, inside containers that are children of the switch, and are
    // told apart by their strings. The plain pointers stay valid only while the switch keeps these
    // children.
    for (const auto& clip : toggle->children())
        if (auto* holder = dynamic_cast<display::DisplayObjectContainer*>(clip.get()))
            for (const auto& child : holder->children())
                if (auto* text = dynamic_cast<TextRenderer*>(child.get())) {
                    if (text->text() == "ON") on = text;
                    if (text->text() == "OFF") off = text;
                }
    ASSERT_NE(on, nullptr);
    ASSERT_NE(off, nullptr);
    // The thumb takes the first 60 units and half of the remaining 80 is 40, so the centre is at
    // 100.
    EXPECT_NEAR(off->x() + off->width() / 2, 60 + 40, 0.5);
    toggle->setSelected(true);
    frame();
    // With the thumb at 80, the free part runs from 0 to 80 and its centre is 40.
    EXPECT_NEAR(on->x() + on->width() / 2, 40, 0.5);
}

TEST_F(ToggleSwitchTest, ADisabledSwitchIgnoresTouches) {
    toggle->setEnabled(false);
    tap(150, 130);
    EXPECT_FALSE(toggle->isSelected());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(toggle->thumb().currentState(), Button::State::Disabled);
}
