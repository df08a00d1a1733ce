/*
 * Drives BoneIconButton through its fades on the bones of the WidgetTest fixture and reads the
 * alpha of its two images after given amounts of time. Activate() and Deactivate() take seconds,
 * while frame() advances the clock in milliseconds. A small derived class records its calls to
 * show what runs during construction. The last test uses a bone without the two images, which must
 * be reported and otherwise do nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../platform/display/DisplayTestSupport.hpp"
#include "WidgetFixture.hpp"
#include "platform/animation/Bone.hpp"
#include "utils/BoneIconButton.hpp"

using namespace tavorin;
using utils::BoneIconButton;

namespace {

class BoneIconButtonTest : public utils::support::WidgetTest {
protected:
    // Both helpers follow the image pointer without a check, so they fit buttons on a bone that
    // has both images. On the "Title" bone IconActivated() is null.
    float on(const BoneIconButton& b) const { return b.IconActivated()->alpha(); }
    float off(const BoneIconButton& b) const { return b.IconDeactivated()->alpha(); }
};

// A widget with a look of its own, as the difficulty buttons have: its fields are ready before
// the base runs, and it applies its own deactivated look when it is built.
class LabelledIcon : public BoneIconButton {
public:
    LabelledIcon(platform::animation::Bone* bone, std::vector<std::string>& calls) : BoneIconButton(bone), calls_(calls) {
        // While the base constructor runs, a virtual call can't reach this class, so the base's
        // own deactivation isn't recorded. This call, made once calls_ is bound, puts the single
        // first entry in the list.
        LabelledIcon::Deactivate(0);
    }
    void Activate(double speed) override {
        BoneIconButton::Activate(speed);
        calls_.push_back("activate " + std::to_string(speed));
    }
    void Deactivate(double speed) override {
        BoneIconButton::Deactivate(speed);
        calls_.push_back("deactivate " + std::to_string(speed));
    }

private:
    // Refers to the test's vector, which must outlive the widget; the test declares it first for
    // that reason.
    std::vector<std::string>& calls_;
};

}  // namespace

TEST_F(BoneIconButtonTest, AFreshButtonIsDeactivatedWithoutAnyTweenTime) {
    BoneIconButton button(&bone("Difficulty"));
    EXPECT_EQ(on(button), 0);
    EXPECT_EQ(off(button), 1);
    EXPECT_EQ(button.Icon(), bone("Difficulty").display());
    EXPECT_EQ(button.IconBone(), &bone("Difficulty"));
}

TEST_F(BoneIconButtonTest, TheImagesCrossFadeOverTheGivenTimeAndANewCallTakesOver) {
    BoneIconButton button(&bone("Difficulty"));
    button.Activate(0.75);
    frame(375);
    // Half the time is left, so 1 - 0.5 x 0.5 = 0.75 of the fade is done.
    EXPECT_NEAR(on(button), 0.75, 1e-4);  // eased out: three quarters at half time
    EXPECT_NEAR(off(button), 0.25, 1e-4);
    button.Deactivate(0.3);
    frame(150);
    // The fade back starts at 0.75, not at 1. Half of its 300 ms leaves a quarter: 0.1875.
    EXPECT_NEAR(on(button), 0.75 * 0.25, 1e-4) << "from where the fade stood";
    frame(150);
    EXPECT_EQ(on(button), 0);
    EXPECT_EQ(off(button), 1);
    button.Activate(0.75);
    frame(100);
    button.Activate(0);
    EXPECT_EQ(on(button), 1) << "no time: at once, and the running fade is stopped";
    // 650 ms of the interrupted fade were left. Waiting 700 would bring to light a tween that was
    // still running.
    frame(700);
    EXPECT_EQ(on(button), 1);
    EXPECT_EQ(off(button), 0);
}

TEST_F(BoneIconButtonTest, ADerivedWidgetsOwnLookStandsWhenItIsBuilt) {
    std::vector<std::string> calls;
    LabelledIcon icon(&bone("Difficulty"), calls);
    // The whole list is compared, so a second entry from the construction would fail.
    // std::to_string() writes six decimals.
    EXPECT_EQ(calls, std::vector<std::string>{"deactivate 0.000000"});
    EXPECT_EQ(on(icon), 0);
    icon.Activate(0.5);
    EXPECT_EQ(calls.back(), "activate 0.500000");
}

TEST_F(BoneIconButtonTest, ABoneWithoutTheTwoImagesIsReportedAndHarmless) {
    platform::display::support::LogCapture log;
    BoneIconButton button(&bone("Title"));
    // One line for each of the two images.
    EXPECT_EQ(log.count("no child bone"), 2);
    button.Activate(0.5);
    // 600 ms is longer than the fade, so its start, course and end all pass without the images.
    frame(600);
    EXPECT_EQ(button.IconActivated(), nullptr);
}
