/*
 * A theme that logs each initializer it runs shows which controls get styled, when and in what
 * order. Initializers are registered by control type, or by type and style name, and run while a
 * control is being added beneath the watched container, before addChild() returns. Most checks
 * therefore need no frame. The probe covers the other side: it records which minimum width was in
 * force when it was drawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DisplayListWatcher.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StyleNames.hpp"
#include "platform/ui/ToggleSwitch.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::ui;

namespace {

// A control that records the size of its minimum at each draw, to see what the theme had set by then.
class Probe : public Control {
public:
    // The length gives the number of draws and the values what each one saw, so {40} means drawn
    // once and already styled.
    std::vector<float> minimumAtDraw;

protected:
    void draw() override {
        minimumAtDraw.push_back(minWidth());
        saveMeasurements(minWidth(), 10);
    }
};

class Theme : public DisplayListWatcher {
public:
    std::vector<std::string> styled;

    explicit Theme(display::DisplayObjectContainer& root) : DisplayListWatcher(root) {
        // The initializers capture this theme, so they are valid only as long as it lives.
        registerDefault<Probe>([this](Probe& p) {
            styled.push_back("probe");
            p.setMinWidth(40);
        });
        registerDefault<ToggleSwitch>([this](ToggleSwitch&) { styled.push_back("switch"); });
        // Track and thumb are buttons too, but a matching name takes the place of the button
        // default: no "button" entry appears for them.
        registerStyle<Button>(StyleNames::TOGGLE_SWITCH_ON_TRACK, [this](Button&) { styled.push_back("track"); });
        registerStyle<Button>(StyleNames::TOGGLE_SWITCH_THUMB, [this](Button&) { styled.push_back("thumb"); });
        registerDefault<Button>([this](Button& b) { styled.push_back("button " + b.label()); });
    }
};

class DisplayListWatcherTest : public support::UiTest {};

}  // namespace

TEST_F(DisplayListWatcherTest, StylesEachControlOnceWhenItJoinsBeneathTheRoot) {
    Theme theme(*stage);
    auto group = std::make_shared<display::Sprite>();
    auto inner = group->addChild(std::make_shared<display::Sprite>());
    // The button sits two levels down, so adding the group has to search the whole branch and not
    // just the new child.
    inner->addChild(std::make_shared<Button>("deep"));
    EXPECT_TRUE(theme.styled.empty());  // not in the tree yet

    stage->addChild(group);
    EXPECT_EQ(theme.styled, std::vector<std::string>{"button deep"});

    // Leaving and joining again, or being moved, does not style it again.
    group->removeFromParent();
    stage->addChild(group);
    auto moved = inner->getChildAt(0);
    // Adding the button to the stage takes it out of its old parent, a change of place within the
    // watched tree.
    stage->addChild(moved);
    EXPECT_EQ(theme.styled.size(), 1u);
}

TEST_F(DisplayListWatcherTest, PartsAreStyledRightAfterTheirOwnerUnderTheirNames) {
    Theme theme(*stage);
    // No frame runs before the check, so the switch's parts are made and styled during this call.
    stage->addChild(std::make_shared<ToggleSwitch>());
    EXPECT_EQ(theme.styled, (std::vector<std::string>{"switch", "track", "thumb"}));
}

TEST_F(DisplayListWatcherTest, OnlyTheWatchedContainerCounts) {
    auto watched = stage->addChild(std::make_shared<display::Sprite>());
    Theme theme(*watched);
    stage->addChild(std::make_shared<Button>("outside"));
    watched->addChild(std::make_shared<Button>("inside"));
    EXPECT_EQ(theme.styled, std::vector<std::string>{"button inside"});
    // After this the watcher ignores new children, while its log can still be read.
    theme.Dispose();
    watched->addChild(std::make_shared<Button>("after dispose"));
    EXPECT_EQ(theme.styled.size(), 1u);
}

TEST_F(DisplayListWatcherTest, TheInitializerReplacesEarlierSettingsAndLaterOnesReplaceIt) {
    Theme theme(*stage);
    auto before = std::make_shared<Probe>();
    before->setMinWidth(5);  // set before joining: the style's 40 wins
    stage->addChild(before);
    EXPECT_EQ(before->minWidth(), 40);

    auto after = std::make_shared<Probe>();
    stage->addChild(after);
    // The style has already set 40 inside addChild(), so this call comes last and the only draw
    // sees 70.
    after->setMinWidth(70);  // set after joining: stays
    frame();
    EXPECT_EQ(after->minimumAtDraw, std::vector<float>{70});
}

TEST_F(DisplayListWatcherTest, StylingComesBeforeTheFirstLayoutAndNamesAddedLaterHaveNoEffect) {
    Theme theme(*stage);
    auto probe = std::make_shared<Probe>();
    stage->addChild(probe);
    probe->addStyleName("late");
    frame();
    EXPECT_EQ(probe->minimumAtDraw, std::vector<float>{40});  // drawn once, already styled
    EXPECT_EQ(theme.styled, std::vector<std::string>{"probe"});
}
