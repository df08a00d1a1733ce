/*
 * Tests BoneTitle, which puts a text over a bone's box or a given rectangle and can count its
 * number up or down. Placement, alignment and shrinking are read from the text object right after
 * construction, while counts are followed by advancing the clock with frame() in milliseconds
 * against SetNumber() times in seconds. A running count may be replaced, shown at once or ended by
 * Dispose(), and each case has its test. The shadow is judged from drawn pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../platform/display/DisplayTestSupport.hpp"
#include "WidgetFixture.hpp"
#include "platform/display/Stage.hpp"
#include "utils/BoneTitle.hpp"
#include "utils/TitleText.hpp"

using namespace tavorin;
using platform::display::HAlign;
using platform::display::Rectangle;
using utils::BoneTitle;

namespace {
class BoneTitleTest : public utils::support::WidgetTest {};
}  // namespace

TEST_F(BoneTitleTest, OverABoneItFillsTheBonesBoxAsTheTopmostChildOfItsArmature) {
    BoneTitle title(&bone("Title"), "Stage 1", format(30));
    const auto& text = *title.Text();
    EXPECT_EQ(text.parent(), screen->display().get());
    // The highest child index is drawn last and so lies on top.
    EXPECT_EQ(screen->display()->getChildIndex(&text), screen->display()->numChildren() - 1);
    EXPECT_FLOAT_EQ(text.x(), 20);
    EXPECT_FLOAT_EQ(text.y(), 200);
    // 10 x 25 = 250 and 4 x 10 = 40.
    EXPECT_FLOAT_EQ(text.width(), 250);  // the 10 x 4 box at the bone's scale of 25 x 10
    EXPECT_FLOAT_EQ(text.height(), 40);
    EXPECT_FALSE(text.touchable());
    EXPECT_EQ(text.vAlign(), platform::display::VAlign::Center);
    EXPECT_EQ(text.fontName(), platform::ui::support::kFont);
}

TEST_F(BoneTitleTest, TheFormatsAlignmentIsLeftRightOrElseCentred) {
    const struct {
        std::optional<HAlign> given;
        HAlign used;
    } cases[] = {{HAlign::Left, HAlign::Left}, {HAlign::Right, HAlign::Right}, {HAlign::Center, HAlign::Center},
                 {std::nullopt, HAlign::Center}};
    for (const auto& c : cases) {
        BoneTitle title(&bone("Title"), "Days", format(30, 0xFFFFFF, c.given));
        EXPECT_EQ(title.Text()->hAlign(), c.used);
    }
}

TEST_F(BoneTitleTest, OverARectangleAloneTheCallerPlacesTheText) {
    BoneTitle title(nullptr, "Leaderboards", format(30), false, Rectangle{5, 6, 120, 30});
    // Without a bone there is no armature to join, so the text has no parent until the caller adds
    // it somewhere.
    EXPECT_EQ(title.Text()->parent(), nullptr);
    EXPECT_FLOAT_EQ(title.Text()->x(), 5);
    EXPECT_FLOAT_EQ(title.Text()->y(), 6);
    EXPECT_FLOAT_EQ(title.Text()->width(), 120);
    EXPECT_FLOAT_EQ(title.Text()->height(), 30);
}

TEST_F(BoneTitleTest, WithoutABoneOrARectangleThereIsNoBoxAndALogLine) {
    // Must exist before the title is built, because the line is logged during construction.
    platform::display::support::LogCapture log;
    BoneTitle title(nullptr, "Lost", format(30));
    EXPECT_EQ(log.count("needs a bone"), 1);
    EXPECT_EQ(title.Text()->parent(), nullptr);
    EXPECT_FLOAT_EQ(title.Text()->width(), 0);
}

TEST_F(BoneTitleTest, TheFontShrinksUntilTheTextFitsAndNeverGrows) {
    // At size 100 this sentence is far wider than the 250 of the bone's box. The short title below
    // fits at its given 20 and must stay at that size, though there is room for more.
    BoneTitle longTitle(&bone("Title"), "The patient has survived the ward", format(100));
    const auto& fitted = longTitle.Text()->layout();
    EXPECT_LT(fitted.fontSize, 100);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LE(fitted.textBounds.width, 250);
    BoneTitle shortTitle(&bone("Title"), "OK", format(20));
    EXPECT_FLOAT_EQ(shortTitle.Text()->layout().fontSize, 20);
}

TEST_F(BoneTitleTest, ACountEndsOnTheNumberKeepingAPercentSign) {
    // Halves are rounded upwards, not away from zero: 42.5 ends as 43, but -2.5 as -2. A percent
    // sign is kept even where the rest isn't a number, as "50% cured" shows, and an empty text
    // counts from 0.
    const struct {
        const char* shown;
        double to;
        const char* ends;
    } cases[] = {
        {"100%", 37, "37%"}, {"0", 250, "250"}, {"", 12, "12"}, {"40", 42.5, "43"}, {"40", -2.5, "-2"},
        {"cured", 10, "10"}, {"50% cured", 10, "10%"},  // what does not read as a number counts from 0
    };
    for (const auto& c : cases) {
        BoneTitle title(&bone("Title"), c.shown, format(30));
        title.SetNumber(c.to, 1);
        // 70 frames of 16 ms make 1120 ms, a little more than the count's one second.
        frames(70, 16);
        EXPECT_EQ(title.Text()->text(), c.ends) << c.shown << " to " << c.to;
        title.Dispose();
    }
}

TEST_F(BoneTitleTest, TheCountEasesOutAndANewCountStartsFromWhatIsShown) {
    BoneTitle title(&bone("Title"), "0", format(30));
    title.SetNumber(100, 1);
    frame(500);
    EXPECT_EQ(title.Text()->text(), "75");  // an ease-out is three quarters there at half time
    title.SetNumber(0, 1);
    // Read before any further frame: the new count takes over the value shown, 75, not the old
    // start or end.
    EXPECT_DOUBLE_EQ(title.transitNumber, 75);
    frame(500);
    // 75 x 0.25 = 18.75, which rounds to 19.
    EXPECT_EQ(title.Text()->text(), "19");  // 75 x (1 - 0.75), rounded
    frame(500);
    EXPECT_EQ(title.Text()->text(), "0");
}

TEST_F(BoneTitleTest, NoTimeShowsTheEndAtOnceAndOffTheStageACountJumpsToItsEnd) {
    BoneTitle onStage(&bone("Title"), "5%", format(30));
    onStage.SetNumber(80, 0);
    EXPECT_EQ(onStage.Text()->text(), "80%");
    // This title has no bone, so its text isn't on the stage. The 2 seconds asked for below are
    // then skipped and the end shows at once, without a frame.
    BoneTitle offStage(nullptr, "0", format(30), false, Rectangle{0, 0, 100, 30});
    offStage.SetNumber(64, 2);
    EXPECT_EQ(offStage.Text()->text(), "64");
}

TEST_F(BoneTitleTest, AfterDisposeTheTextIsGoneAndARunningCountChangesNothing) {
    BoneTitle title(&bone("Title"), "0", format(30));
    // Kept apart from the title, because title.Text() is null after Dispose() and the text still
    // has to be examined.
    const auto text = title.Text();
    title.SetNumber(100, 1);
    // A quarter of the way through, so the count is still running when the title is disposed of.
    frame(250);
    const std::string shown = text->text();
    title.Dispose();
    // A full second, enough for the count to have reached its end had it gone on.
    frames(10, 100);
    EXPECT_EQ(text->parent(), nullptr);
    EXPECT_EQ(text->text(), shown);
    EXPECT_EQ(title.Text(), nullptr);
    title.SetNumber(5, 0);  // harmless
}

TEST_F(BoneTitleTest, TheShadowDarkensTheGroundAroundTheGlyphs) {
    // A mid grey ground lets darkening show: its red value 0x80 lies above the limit of 0x70 used
    // below, so bare ground isn't counted.
    stage->setBackgroundColor(0x808080);
    auto darkPixels = [this](bool shadow) {
        BoneTitle title(&bone("Title"), "SHADOW", format(36), shadow);
        const auto pixels = draw();
        int dark = 0;
        // Covers the title's box, 250 x 40 from 20, 200. Without a shadow nothing in it may be
        // dark, which shows that the glyphs themselves don't add to the count.
        for (int y = 200; y < 240; ++y)
            for (int x = 20; x < 270; ++x) dark += pixels.pixel(x, y).r < 0x70 ? 1 : 0;
        return dark;
    };
    EXPECT_EQ(darkPixels(false), 0);
    EXPECT_GT(darkPixels(true), 50);
}
