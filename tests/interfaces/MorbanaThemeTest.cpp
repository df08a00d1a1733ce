/*
 * Checks the values the theme publishes for the whole interface: the scale for a screen, the
 * shared text formats, the pop-up overlays, the nine-slice grids and the background. Scale and
 * scaled formats are worked out while a theme is built, so tests that need another screen call
 * rebuildTheme and then read the static formats again. Those formats can be written to, and a size
 * set by one screen is seen by the next. Overlays work the other way, with a new object from each
 * call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../platform/display/DisplayTestSupport.hpp"
#include "ThemeTestSupport.hpp"
#include "interfaces/MorbanaTheme.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "utils/BoneTitle.hpp"
#include "utils/TitleText.hpp"

using namespace tavorin;
using interfaces::MorbanaTheme;
using interfaces::support::ThemeAssets;
using platform::display::HAlign;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class MorbanaThemeTest : public interfaces::support::ThemeTest {};

}  // namespace

TEST_F(MorbanaThemeTest, TheScaleFollowsTheScreenItIsBuiltFor) {
    const struct {
        const char* screen;
        int width, height;
        double dpi;
        bool scaleToDPI;
        double scale, teskScale;
        int originalDPI;
    } cases[] = {
        {"phone 1280 x 720 at 320 dpi", 1280, 720, 320, true, 177.0 / 350, 1.28, 350},
        {"tablet 1024 x 768 at 132 dpi", 1024, 768, 132, true, 68.0 / 220, 0.7, 220},
        // 720 pixels at 150 dpi are 4.8 inches: a tablet's size.
        {"a desktop of 72 dpi counts 150 for the scale, 72 for the hint", 1280, 720, 72, true, 83.0 / 220, 0.7, 220},
        {"not following the density", 1280, 720, 320, false, 1, 1.28, 177},
    };
    for (const auto& c : cases) {
        platform::display::Stage screen(clock, c.width, c.height);
        rebuildTheme(screen, c.dpi, c.scaleToDPI);
        EXPECT_DOUBLE_EQ(theme->Scale(), c.scale) << c.screen;
        EXPECT_NEAR(theme->TeskScale(), c.teskScale, 1e-12) << c.screen;
        EXPECT_EQ(theme->originalDPI(), c.originalDPI) << c.screen;
        EXPECT_EQ(theme->scaleToDPI(), c.scaleToDPI) << c.screen;
        // Sizes times the scale are taken from the scale of the theme being built.
        EXPECT_FLOAT_EQ(MorbanaTheme::StageMessageTickerTextFormat->size(), static_cast<float>(27 * c.scale)) << c.screen;
        // The stage is local to this pass of the loop, so the theme built on it goes first.
        theme.reset();
    }
}

// Sizes come in three kinds: fixed ones such as 100, scaled ones that keep their fraction, 24 x
// 0.914 = 21.94, and scaled ones rounded to a whole number. std::nullopt means that the format
// leaves its alignment unset.
TEST_F(MorbanaThemeTest, PublishedFormatsHaveTheirFontSizeColourAndAlignment) {
    const float s = static_cast<float>(kScale);
    const struct {
        const char* name;
        // Refers to the theme's static pointer itself, so a row copies nothing and takes no share
        // in the format.
        const platform::ui::TextFormatPtr& format;
        const char* font;
        float size;
        std::uint32_t color;
        std::optional<HAlign> align;
    } cases[] = {
        {"a fixed size", MorbanaTheme::BottomPanelBarTitleTextFormat, "BM_Prototype", 100, 0x7DD8DB, HAlign::Center},
        {"a scaled size keeps its fraction", MorbanaTheme::AnatomyPanelNameFormat, "BM_Prototype", 24 * s, 0x7DD8DB, std::nullopt},
        {"digital", MorbanaTheme::BottomPanelBarTextDigitalTextFormat, "BM_Digital_Blue", 40 * s, 0xFFFFFF, HAlign::Right},
        {"rounded: 35 x 0.914 = 32.0", MorbanaTheme::EndStageTitle, "BM_Prototype", 32, 0xC8F9FB, std::nullopt},
        {"rounded too", MorbanaTheme::EndStageText, "BM_Prototype", 32, 0xC8F9FB, std::nullopt},
        {"metal", MorbanaTheme::HomeScreenTitleTextFormat, "BM_Prototype_Metal", 45, 0xFFFFFF, std::nullopt},
        {"bevel", MorbanaTheme::HomeScreenButtonTitleTextFormat, "BM_Prototype_Bevel", 150, 0xFFFFFF, std::nullopt},
        {"body text", MorbanaTheme::HealthConditionPanel_BottomPanel_Prerequise, "BM_Roboto", 25 * s, 0xFF0000, std::nullopt},
        {"patient name", MorbanaTheme::VictimNameTextFormat, "BM_Prototype", 36, 0x000000, HAlign::Center},
        {"score row", MorbanaTheme::ScorePanelTitle, "BM_Prototype", 100, 0x57AFC9, HAlign::Left},
        {"orange button label", MorbanaTheme::OrangeButtonTextFormat, "BM_Prototype", 100, 0xF76C11, std::nullopt},
    };
    for (const auto& c : cases) {
        // An unset pointer ends the test here, before the checks below follow it.
        ASSERT_TRUE(c.format) << c.name;
        EXPECT_EQ(c.format->font(), c.font) << c.name;
        EXPECT_FLOAT_EQ(c.format->size(), c.size) << c.name;
        EXPECT_EQ(c.format->color(), c.color) << c.name;
        EXPECT_EQ(c.format->align(), c.align) << c.name;
    }
}

TEST_F(MorbanaThemeTest, HalvesOfRoundedSizesGoUp) {
    // 35 x 0.5 = 17.5 and 32 x 0.5 = 16: a screen of 175 dpi at one pixel a unit.
    rebuildTheme(*stage, 175);
    // 175 dpi over the phone's reference of 350. The ticker's 27 x 0.5 stays 13.5 because that
    // format is not rounded.
    EXPECT_DOUBLE_EQ(theme->Scale(), 0.5);
    EXPECT_EQ(MorbanaTheme::EndStageTitle->size(), 18);
    EXPECT_EQ(MorbanaTheme::EndStageText->size(), 18);
    EXPECT_FLOAT_EQ(MorbanaTheme::StageMessageTickerTextFormat->size(), 13.5f);
}

TEST_F(MorbanaThemeTest, ASizeOneScreenWritesIsWhatTheNextReaderGets) {
    // The write goes into the shared format and is not undone here. Building a theme sets
    // EndStageTitle anew, so the next SetUp brings back the themed size.
    MorbanaTheme::EndStageTitle->setSize(21);
    utils::BoneTitle title(nullptr, "Victory", MorbanaTheme::EndStageTitle, false, platform::display::Rectangle{0, 0, 300, 60});
    EXPECT_EQ(title.Text()->fontSize(), 21);
    title.Dispose();
}

TEST_F(MorbanaThemeTest, EveryOverlayIsANewBlackQuadOfItsAlpha) {
    const struct {
        const char* name;
        std::shared_ptr<platform::display::DisplayObject> (*factory)();
        float alpha;
    } cases[] = {{"default", &MorbanaTheme::popUpOverlayFactory, 0.6f},
                 {"very dark", &MorbanaTheme::popUpVeryBackOverlayFactory, 0.8f},
                 {"invisible blocker", &MorbanaTheme::popUpNoBackOverlayFactory, 0}};
    for (const auto& c : cases) {
        // Both quads are held at once, so different pointers do prove different objects.
        auto first = c.factory(), second = c.factory();
        EXPECT_NE(first, second) << c.name;
        auto* quad = dynamic_cast<platform::display::Quad*>(first.get());
        ASSERT_NE(quad, nullptr) << c.name;
        EXPECT_EQ(quad->color(), 0x000000u) << c.name;
        EXPECT_FLOAT_EQ(quad->alpha(), c.alpha) << c.name;
        EXPECT_FLOAT_EQ(quad->width(), 100) << c.name;
        // Touchable even at alpha 0, which lets the invisible one take touches while it shows
        // nothing.
        EXPECT_TRUE(quad->touchable()) << c.name;
    }
}

TEST_F(MorbanaThemeTest, AModalPopUpWithoutAnOverlayOfItsOwnGetsTheDefaultOne) {
    auto popUp = std::make_shared<platform::display::Quad>(50, 50);
    platform::ui::PopUpManager::forStage(*stage).addPopUp(popUp);
    // The overlay lies directly under its pop-up. The assert rules out a negative index as well as
    // 0, where there would be no child at the place before it.
    const int at = stage->getChildIndex(popUp.get());
    ASSERT_GT(at, 0);
    const auto& overlay = stage->getChildAt(at - 1);
    EXPECT_FLOAT_EQ(overlay->alpha(), 0.6f);
    EXPECT_FLOAT_EQ(overlay->width(), stage->stageWidth());
    EXPECT_FLOAT_EQ(overlay->height(), stage->stageHeight());
}

// Grids are only multiplied: an x of 50 gives 50 x 0.65 = 32.5, and a width of 224 gives 145.6. At
// 0.8 the callout's 11 and 26 become 8.8 and 20.8. Rounding 32.5 to 33 would move the slice border
// against the scaled drawing.
TEST_F(MorbanaThemeTest, GridsFollowTheAtlasFactorUnrounded) {
    const auto low = MorbanaTheme::Get9ScaleGridOnScaleFactor(MorbanaTheme::ORANGEBUTTON_SCALE9_GRID, 0.65);
    EXPECT_FLOAT_EQ(low.x, 32.5f);
    EXPECT_FLOAT_EQ(low.y, 23.4f);
    EXPECT_FLOAT_EQ(low.width, 145.6f);
    EXPECT_FLOAT_EQ(low.height, 35.1f);
    const auto high = MorbanaTheme::Get9ScaleGridOnScaleFactor(MorbanaTheme::CALLOUTBACK_SCALE9_GRID, 0.8);
    EXPECT_FLOAT_EQ(high.x, 8.8f);
    EXPECT_FLOAT_EQ(high.width, 20.8f);
}

TEST_F(MorbanaThemeTest, TheBackgroundIsOneImageOfItsRegion) {
    const auto& background = theme->BackgroundImage();
    ASSERT_TRUE(background);
    // Asked twice, the getter hands out the same image, so its callers share one display object.
    EXPECT_EQ(background, theme->BackgroundImage());
    EXPECT_TRUE(ThemeAssets::same(background->texture(), "Background"));
}
