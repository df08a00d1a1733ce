/*
 * Presses a button built on an animation bone and checks its look, scale, label and click sound.
 * Touches sent to a fixed screen point change the visibility of the bone's parts and the scale of
 * its display. The button takes its label format from a static theme field, which the fixture
 * swaps for the length of each test. The sound test also sets up an output and registers a clip
 * before it expects anything to play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../platform/display/DisplayTestSupport.hpp"
#include "../platform/media/TestMediaFiles.hpp"
#include "WidgetFixture.hpp"
#include "interfaces/MorbanaTheme.hpp"
#include "platform/animation/Bone.hpp"
#include "platform/core/Loop.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/media/SoundData.hpp"
#include "platform/media/SoundSystem.hpp"
#include "sounds/SoundManager.hpp"
#include "utils/BoneTitle.hpp"
#include "utils/OrangeButton.hpp"
#include "utils/TitleText.hpp"

using namespace tavorin;
using interfaces::MorbanaTheme;
using platform::display::TouchPhase;
using utils::OrangeButton;

namespace {

class OrangeButtonTest : public utils::support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The theme field is static and outlives the test, so the old format is kept here and put
        // back in TearDown. It must be replaced before a button is built, as the label's colour is
        // checked against this format.
        previousFormat_ = MorbanaTheme::OrangeButtonTextFormat;
        MorbanaTheme::OrangeButtonTextFormat = format(100, 0xF76C11);
    }
    void TearDown() override {
        // Put back before the base fixture is torn down, the reverse of SetUp, so later tests see
        // the format they would have had.
        MorbanaTheme::OrangeButtonTextFormat = previousFormat_;
        WidgetTest::TearDown();
    }
    // Reads the part through the bone's child armature. The part must exist, since nothing here
    // checks for null.
    bool shown(const char* part) { return bone("Ok").childBone(part)->display()->visible(); }
    void press(TouchPhase phase) { touch(1, phase, 70, 105); }  // inside the button, 40 x 12 at 0.7 from (60, 100)

private:
    platform::ui::TextFormatPtr previousFormat_;
};

}  // namespace

TEST_F(OrangeButtonTest, AFreshButtonShowsItsNormalLookAndItsLabelOverText) {
    OrangeButton button(&bone("Ok"), "Resume");
    const auto& label = *button.Label()->Text();
    EXPECT_EQ(label.text(), "Resume");
    // The label hangs in the armature's own display, so it shrinks and moves together with the
    // button.
    EXPECT_EQ(label.parent(), bone("Ok").childArmature()->display().get());
    EXPECT_FLOAT_EQ(label.width(), 30);  // the 10 x 4 box at 3 x 2, in the button's own armature
    EXPECT_FLOAT_EQ(label.height(), 8);
    EXPECT_EQ(label.color(), 0xF76C11u);
    EXPECT_FALSE(shown("Pressed"));
    EXPECT_TRUE(shown("Normal"));
    const auto display = bone("Ok").display();
    EXPECT_FLOAT_EQ(display->scaleX(), 0.7f);
    EXPECT_FLOAT_EQ(display->scaleY(), 0.7f);
    EXPECT_FLOAT_EQ(display->x(), 60);
    EXPECT_FLOAT_EQ(display->y(), 100);
}

TEST_F(OrangeButtonTest, APressShrinksItAndShowsThePressedLookAndTheReleaseRestoresItExactly) {
    OrangeButton button(&bone("Ok"), "Quit");
    int reachedScreen = 0;
    // The listener sits on an ancestor of the button, so it would count any touch that bubbles out
    // of it.
    screen->display()->addEventListener(platform::display::TouchEvent::kType, [&](platform::core::Event&) { ++reachedScreen; });
    const auto display = bone("Ok").display();
    press(TouchPhase::Began);
    EXPECT_TRUE(shown("Pressed"));
    EXPECT_FALSE(shown("Normal"));
    // The shrink multiplies the scale the bone already had: 0.7 x 0.93 = 0.651, not a flat 0.93.
    EXPECT_FLOAT_EQ(display->scaleX(), 0.7f * 0.93f);
    EXPECT_FLOAT_EQ(display->scaleY(), 0.7f * 0.93f);
    press(TouchPhase::Moved);
    // A move during the press must not shrink the button again, which would give 0.7 x 0.93 x
    // 0.93, about 0.605.
    EXPECT_FLOAT_EQ(display->scaleX(), 0.7f * 0.93f);
    press(TouchPhase::Ended);
    EXPECT_FALSE(shown("Pressed"));
    EXPECT_TRUE(shown("Normal"));
    // Compared exactly, unlike the pressed scale. Dividing by 0.93 to undo the shrink could leave
    // a rounding error that grows with every press, so the starting value itself has to come back.
    EXPECT_EQ(display->scaleX(), 0.7f);
    EXPECT_EQ(display->scaleY(), 0.7f);
    EXPECT_EQ(reachedScreen, 0) << "the button keeps its touches";
}

TEST_F(OrangeButtonTest, AfterDisposeTouchesChangeNothingAndTheLabelIsGone) {
    auto button = std::make_unique<OrangeButton>(&bone("Ok"), "Share");
    // Fetched before Dispose so that its parent can still be examined afterwards.
    const auto label = button->Label()->Text();
    button->Dispose();
    EXPECT_EQ(label->parent(), nullptr);
    press(TouchPhase::Began);
    EXPECT_FALSE(shown("Pressed"));
    EXPECT_FLOAT_EQ(bone("Ok").display()->scaleX(), 0.7f);
    // The destructor runs here on a button already disposed, so both ways of ending it are used on
    // the same object.
    button.reset();
}

TEST_F(OrangeButtonTest, ABoneWithoutADisplayMakesAnInertButton) {
    // Stands before the button because the log line is written while the button is being built.
    platform::display::support::LogCapture log;
    OrangeButton button(nullptr, "Nothing");
    EXPECT_EQ(button.Label(), nullptr);
    EXPECT_EQ(log.count("no button bone"), 1);
}

TEST_F(OrangeButtonTest, TheClickSoundPlaysOnReleaseOnlyAndOnlyWhereTheStageRegisteredIt) {
    // Locals are destroyed in reverse order, so the output goes before the system and the loop it
    // was built from, and the loop before its time source.
    platform::core::ManualTimeSource raw;
    platform::core::Loop loop{raw};
    platform::media::SoundSystem system{platform::media::SoundSystem::Drive::EngineClock};
    system.attach(loop);
    sounds::SoundManager::Output output{system, loop};
    auto& sounds = sounds::SoundManager::getInstance();
    OrangeButton button(&bone("Ok"), "Next");

    {
        // The inner block ends the capture before the second half of the test, where the sound is
        // registered.
        platform::display::support::LogCapture log;
        press(TouchPhase::Began);
        press(TouchPhase::Ended);
        EXPECT_EQ(log.count("doesn't exist"), 0) << "the home screen has no click sound: nothing is asked for";
    }

    platform::media::mediatest::TestMediaFiles files;
    std::string error;
    auto click = platform::media::SoundData::fromFile(files.writeFlatWav("click.wav", 8000, 44100), error);
    ASSERT_NE(click, nullptr) << error;
    // Registered after the button was built: the button has to look the sound up at the click, not
    // in its constructor.
    sounds.addSound(OrangeButton::CLICK_SOUND, {{"sound", click}});
    press(TouchPhase::Began);
    EXPECT_FALSE(sounds.soundIsPlaying(OrangeButton::CLICK_SOUND));
    press(TouchPhase::Ended);
    EXPECT_TRUE(sounds.soundIsPlaying(OrangeButton::CLICK_SOUND));
}
