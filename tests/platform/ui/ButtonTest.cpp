/*
 * Drives a button with simulated touches and frames and checks its state, skin, trigger events,
 * size and label layout. The fixture puts the button on the stage at (100, 100) and counts its
 * trigger events. State is checked straight after a touch, but skins and measurements are read
 * after a frame, so a test that changes a property calls frame() before looking at the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "../display/DisplayTestSupport.hpp"
#include "UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/TextRenderer.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::ui;
using display::TouchPhase;

namespace {

// At the default size a button at (100, 100) covers x 100 to 190 and y 100 to 160, so touches at
// (130, 120) land on it.
std::shared_ptr<display::Quad> skin(std::uint32_t colour, float w = 90, float h = 60) {
    return std::make_shared<display::Quad>(w, h, colour);
}

class ButtonTest : public support::UiTest {
protected:
    std::shared_ptr<Button> button = std::make_shared<Button>("Go");
    int triggered = 0;

    void SetUp() override {
        // Runs first, because the next line already uses the stage.
        UiTest::SetUp();
        stage->addChild(button);
        button->setPosition(100, 100);
        button->setFontStyles(format(20));
        button->addEventListener(Button::TRIGGERED, [this](core::Event&) { ++triggered; });
    }
    // Puts the button in a state the way a player does.
    void enter(Button::State state) {
        // Clears what an earlier call left behind: the finger is lifted at (0, 0), off the button,
        // so it triggers nothing, and the pointer moves away. Only then is the wanted state
        // entered, so the states can be tried in any order.
        touch(1, TouchPhase::Ended, 0, 0);
        touch(0, TouchPhase::Hover, 700, 300);
        button->setEnabled(state != Button::State::Disabled);
        if (state == Button::State::Hover) touch(0, TouchPhase::Hover, 130, 120);
        if (state == Button::State::Down) touch(1, TouchPhase::Began, 130, 120);
        frame();
    }
};

}  // namespace

TEST_F(ButtonTest, EachStateShowsItsOwnSkinOrTheDefault) {
    auto up = skin(0x0000FF), down = skin(0xFF0000), disabled = skin(0x808080);
    button->setDefaultSkin(up);
    using S = Button::State;
    // Two expectations for each state: the skin while only the default is set, and the skin once
    // Down and Disabled have their own. Hover never gets one and must fall back both times.
    const struct {
        S state;
        display::DisplayObject* onlyDefault;
        display::DisplayObject* withStates;
    } cases[] = {
        {S::Up, up.get(), up.get()},
        {S::Hover, up.get(), up.get()},  // no hover skin: the default
        {S::Down, up.get(), down.get()},
        {S::Disabled, up.get(), disabled.get()},
    };
    for (const auto& c : cases) {
        enter(c.state);
        EXPECT_EQ(button->currentState(), c.state);
        EXPECT_EQ(button->currentSkin(), c.onlyDefault) << static_cast<int>(c.state);
    }
    button->setSkinForState(S::Down, down);
    button->setSkinForState(S::Disabled, disabled);
    for (const auto& c : cases) {
        enter(c.state);
        EXPECT_EQ(button->currentSkin(), c.withStates) << static_cast<int>(c.state);
    }
    enter(S::Down);
    // Ten units inside the top left corner, away from the centred label, so the colour read is
    // that of the skin.
    const auto pixel = draw().pixel(110, 110);
    EXPECT_TRUE(display::support::near(pixel, {255, 0, 0, 255})) << display::support::describe(pixel);
}

TEST_F(ButtonTest, APressThatEndsOnTheButtonTriggersIt) {
    button->setDefaultSkin(skin(0x0000FF));
    frame();
    tap(130, 120);
    EXPECT_EQ(triggered, 1);

    // Released away from it: no trigger, and the button is up again.
    touch(1, TouchPhase::Began, 130, 120);
    touch(1, TouchPhase::Moved, 400, 300);
    // Dragging off returns the button to Up while the finger is still held; the release out there
    // then adds no trigger.
    EXPECT_EQ(button->currentState(), Button::State::Up);
    touch(1, TouchPhase::Ended, 400, 300);
    EXPECT_EQ(triggered, 1);

    button->setEnabled(false);
    tap(130, 120);
    // Still the one trigger from the first tap: a disabled button ignores the press.
    EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonTest, HoveringOnAndOffSwitchesToTheHoverSkinAndBack) {
    auto up = skin(0x0000FF), hover = skin(0x00FF00);
    button->setDefaultSkin(up);
    button->setSkinForState(Button::State::Hover, hover);
    frame();
    touch(0, TouchPhase::Hover, 130, 120);
    frame();
    EXPECT_EQ(button->currentSkin(), hover.get());
    touch(0, TouchPhase::Hover, 600, 300);
    frame();
    EXPECT_EQ(button->currentSkin(), up.get());
}

// The paddings go top, right, bottom, left. The width is 16 + label + 16 but at least the skin's
// 40, and the height is 8 + label + 8 but at least the skin's 30. The label is measured again
// after each change because its size depends on the font.
TEST_F(ButtonTest, MeasuresPaddingsAroundTheLabelNeverBelowItsSkinOrMinimum) {
    button->setDefaultSkin(skin(0x0000FF, 40, 30));
    button->setPaddings(8, 16, 8, 16);
    frame();
    const Size label = button->labelRenderer().measure();
    EXPECT_EQ(button->actualWidth(), std::max(40.0f, 16 + label.width + 16));
    EXPECT_EQ(button->actualHeight(), std::max(30.0f, 8 + label.height + 8));

    button->setLabel("A much longer label than the skin");
    frame();
    // 32 is the left and right padding together; the long label now outgrows the skin.
    EXPECT_EQ(button->actualWidth(), 32 + button->labelRenderer().measure().width);
    button->setMinHeight(88);
    frame();
    EXPECT_EQ(button->actualHeight(), 88);
    // The skin is stretched over the whole button.
    EXPECT_EQ(button->currentSkin()->width(), button->actualWidth());
    EXPECT_EQ(button->currentSkin()->height(), 88);
}

TEST_F(ButtonTest, TheLabelIsCentredAndMovedByItsOffset) {
    button->setDefaultSkin(skin(0x0000FF, 200, 60));
    button->setLabelOffsetY(-1);
    frame();
    const auto& text = button->labelRenderer();
    // The label's position is relative to the button, so the centre of the 200 by 60 skin is (100,
    // 30) and not a stage coordinate.
    EXPECT_FLOAT_EQ(text.x() + text.width() / 2, 100);
    EXPECT_FLOAT_EQ(text.y() + text.height() / 2, 30 - 1);
    button->setHorizontalAlign(HorizontalAlign::Left);
    button->setPaddings(0, 0, 0, 12);
    frame();
    // Left alignment starts the label at the left padding of 12.
    EXPECT_FLOAT_EQ(text.x(), 12);
}

TEST_F(ButtonTest, AnIconSitsAtTheGapOrIsPushedToTheFarEdgeByAnInfiniteGap) {
    button->setDefaultSkin(skin(0x0000FF, 200, 60));
    auto icon = std::make_shared<display::Quad>(16, 16, 0xFFFF00);
    button->setIcon(icon);
    button->setGap(10);
    frame();
    const auto& text = button->labelRenderer();
    // Icon position, plus its width of 16, plus the gap of 10, is where the label begins.
    EXPECT_FLOAT_EQ(icon->x() + 16 + 10, text.x());
    const float blockLeft = icon->x(), blockRight = text.x() + text.width();
    EXPECT_NEAR(blockLeft, 200 - blockRight, 0.01);  // icon and label centred as one

    button->setIconPosition(RelativePosition::Right);
    // An infinite gap takes up whatever space is left: the icon ends at the right edge, at 200 -
    // 16 = 184, and the left-aligned label stays at 0.
    button->setGap(std::numeric_limits<float>::infinity());
    button->setHorizontalAlign(HorizontalAlign::Left);
    frame();
    EXPECT_FLOAT_EQ(icon->x(), 200 - 16);
    EXPECT_FLOAT_EQ(text.x(), 0);
}
