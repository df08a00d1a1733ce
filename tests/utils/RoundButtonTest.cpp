/*
 * Builds a round button from two bones, one for the button and one for its icon, and checks where
 * the icon goes and what a tap reports. The button takes the icon's display out of its own
 * armature and fits it into the back. Taps come out as an event without parameters, while the
 * activated state changes only when its owner sets it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "../platform/display/DisplayTestSupport.hpp"
#include "WidgetFixture.hpp"
#include "events/HudEvent.hpp"
#include "platform/animation/Bone.hpp"
#include "utils/RoundButton.hpp"

using namespace tavorin;
using utils::RoundButton;

namespace {

class RoundButtonTest : public utils::support::WidgetTest {
protected:
    // Dereferences the child bone directly, so the name must be one the fixture's armature has.
    platform::animation::Bone& part(const char* name) { return *bone("Options").childBone(name); }
};

}  // namespace

TEST_F(RoundButtonTest, TheIconSitsInHalfTheBackCentredWhiteAndUntouchable) {
    // Taken before the button is built, because the constructor moves this display to another
    // parent.
    const auto gear = bone("OptionsIcon").display();
    RoundButton button(&bone("Options"), &bone("OptionsIcon"));
    EXPECT_EQ(gear->parent(), part("Icon").display().get());
    // The back is 20 x 20 in the button's armature: the 8 x 4 icon grows to 10 x 5.
    EXPECT_FLOAT_EQ(gear->width(), 10);
    // One factor scales both sides: 10 / 8 = 1.25, so 4 becomes 5. Centring in 20 x 20 then gives
    // x = (20 - 10) / 2 = 5 and y = (20 - 5) / 2 = 7.5.
    EXPECT_FLOAT_EQ(gear->height(), 5);
    EXPECT_FLOAT_EQ(gear->x(), 5);
    EXPECT_FLOAT_EQ(gear->y(), 7.5f);
    EXPECT_FALSE(gear->touchable());
    EXPECT_EQ(gear->color(), RoundButton::ICON_COLOR_STANDARD);
    // Its own armature places it no more.
    screen->invalidUpdate();
    EXPECT_FLOAT_EQ(gear->x(), 5);
    EXPECT_EQ(gear->parent(), part("Icon").display().get());
}

TEST_F(RoundButtonTest, ATapDispatchesButtonClickedWithoutParameters) {
    RoundButton button(&bone("Options"), &bone("OptionsIcon"));
    int clicks = 0;
    // Empty from the start, so its check means something only together with the click count, which
    // proves that the listener ran.
    std::optional<events::HudEventParams> params;
    button.addEventListener(events::HudEvent::BUTTON_CLICKED, [&](platform::core::Event& e) {
        ++clicks;
        // A cast to a reference throws if the event is of another type, so a wrong event class
        // fails the test too.
        params = dynamic_cast<events::HudEvent&>(e).params;
    });
    tap(30, 30);  // on the back: 40 x 40 on the screen from (10, 10)
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(params.has_value());
    // Well outside the back, so the count must stay where it was.
    tap(300, 300);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoundButtonTest, ActivatedShowsTheLitBackAndDarkensTheIcon) {
    const auto gear = bone("OptionsIcon").display();
    RoundButton button(&bone("Options"), &bone("OptionsIcon"), true);
    EXPECT_FALSE(button.Activated()) << "a third argument changes nothing: the owner sets it";
    EXPECT_FALSE(part("IconBackActivated").display()->visible());
    button.setActivated(true);
    EXPECT_TRUE(button.Activated());
    EXPECT_TRUE(part("IconBackActivated").display()->visible());
    EXPECT_EQ(gear->color(), RoundButton::ICON_COLOR_ACTIVATED);
    // Switching off must undo both changes, the lit back and the icon colour.
    button.setActivated(false);
    EXPECT_FALSE(part("IconBackActivated").display()->visible());
    EXPECT_EQ(gear->color(), RoundButton::ICON_COLOR_STANDARD);
    tap(30, 30);
    EXPECT_FALSE(button.Activated()) << "a tap never changes it";
}

TEST_F(RoundButtonTest, AfterDisposeATapReportsNothing) {
    RoundButton button(&bone("Options"), &bone("OptionsIcon"));
    int clicks = 0;
    button.addEventListener(events::HudEvent::BUTTON_CLICKED, [&](platform::core::Event&) { ++clicks; });
    button.Dispose();
    tap(30, 30);
    EXPECT_EQ(clicks, 0);
}

TEST_F(RoundButtonTest, BothBonesAreRequired) {
    platform::display::support::LogCapture log;
    RoundButton noIcon(&bone("Options"), nullptr);
    RoundButton noButton(nullptr, &bone("OptionsIcon"));
    EXPECT_EQ(log.count("needs a button bone and an icon bone"), 2);
    // The state is kept even in a button that lacks a bone, so an owner can set it without
    // checking how the button was built.
    noIcon.setActivated(true);
    EXPECT_TRUE(noIcon.Activated());
}
