/*
 * Checks a GameServiceIcon's layout, text, hit area and bare state. Expected positions are worked
 * out from the icon image's own size, so they hold for artwork of another size. The first two
 * tests pass in a theme atlas; the last leaves it out and relies on the global assets being
 * absent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../../platform/display/DisplayTestSupport.hpp"
#include "../ThemeTestSupport.hpp"
#include "interfaces/gameservices/GameServiceIcon.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

using namespace tavorin;
using interfaces::MorbanaTheme;
using interfaces::gameservices::GameServiceIcon;
using interfaces::support::ThemeAssets;

namespace {
class GameServiceIconTest : public interfaces::support::ThemeTest {};
}  // namespace

TEST_F(GameServiceIconTest, TheTitleLiesOverTheMiddleOfTheThemeImage) {
    auto icon = std::make_shared<GameServiceIcon>("Leaderboards", ThemeAssets::atlas());
    ASSERT_EQ(icon->numChildren(), 2);
    EXPECT_TRUE(ThemeAssets::same(icon->Icon()->texture(), "GooglePlayGamesIcon"));
    const float w = icon->Icon()->width(), h = icon->Icon()->height();
    // Child 1 must be the text field, as the cast is unchecked. The reference is kept to the end,
    // so the last check needs UpdateText to change this same field.
    const auto& title = static_cast<platform::display::TextField&>(*icon->getChildAt(1));
    EXPECT_EQ(title.text(), "Leaderboards");
    EXPECT_FLOAT_EQ(title.x(), w / 15);
    EXPECT_FLOAT_EQ(title.y(), h / 4);
    EXPECT_FLOAT_EQ(title.width(), w / 2);
    EXPECT_FLOAT_EQ(title.height(), h / 2);
    EXPECT_EQ(title.fontName(), MorbanaTheme::HomeScreenButtonTitleTextFormat->font());
    EXPECT_FALSE(title.touchable());
    icon->UpdateText("Achievements");
    EXPECT_EQ(title.text(), "Achievements");
}

TEST_F(GameServiceIconTest, ATouchOnAnyPartIsATouchOnTheIcon) {
    auto icon = std::make_shared<GameServiceIcon>("Play", ThemeAssets::atlas());
    icon->setPosition(100, 50);
    stage->addChild(icon);
    const float w = icon->Icon()->width(), h = icon->Icon()->height();
    // The title spans w/15 to about 0.57w across and h/4 to 3h/4 down, so (w/3, h/2) falls inside
    // it. The hit must still be the icon, not a child.
    EXPECT_EQ(stage->hitTest({100 + w / 3, 50 + h / 2}), icon.get()) << "on the title";
    EXPECT_EQ(stage->hitTest({100 + w - 2, 50 + h - 2}), icon.get()) << "on the image";
    EXPECT_EQ(stage->hitTest({100 + w + 5, 50}), stage.get());
}

TEST_F(GameServiceIconTest, WithoutAThemeAtlasItIsEmptyAndSaysSo) {
    platform::display::support::LogCapture log;
    GameServiceIcon icon("Play");  // the global assets are not loaded in this test
    EXPECT_EQ(log.count("GooglePlayGamesIcon"), 1);
    // The image object exists even without an atlas, so its size can be read.
    EXPECT_FLOAT_EQ(icon.Icon()->width(), 0);
    icon.Dispose();
    EXPECT_EQ(icon.numChildren(), 0);
}
