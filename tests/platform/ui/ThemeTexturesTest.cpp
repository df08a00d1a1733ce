/*
 * Checks that skins cut from a texture atlas are drawn correctly and that a missing region does no
 * harm to the layout. The fixture paints a small atlas in memory and describes it with XML, so the
 * expected colour at each place follows from the numbers given. The tests add the skins to the
 * stage, draw it and read single pixels back, and capture the log to count reports of missing
 * regions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../display/DisplayTestSupport.hpp"
#include "UiTestSupport.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/XmlFile.hpp"
#include "platform/ui/Scale9Image.hpp"
#include "platform/ui/ThemeTextures.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::ui;
using display::Rgba;

namespace {

// One 12 x 12 region: a red 3-pixel border around a green centre; the grid is the centre.
class ThemeTexturesTest : public support::UiTest {
protected:
    std::shared_ptr<display::TextureAtlas> atlas() {
        display::Bitmap pixels(12, 12);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                // Border pixels are 0 to 2 and 9 to 11 on each axis, which leaves 3 to 8 green:
                // the same 6 x 6 centre as the grid {3, 3, 6, 6}.
                const bool border = x < 3 || y < 3 || x >= 9 || y >= 9;
                pixels.setPixel(x, y, border ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255});
            }
        const auto xml = display::XmlFile::parse(
            R"(<TextureAtlas imagePath="t.png"><SubTexture name="frame" x="0" y="0" width="12" height="12"/></TextureAtlas>)",
            "t.xml");
        return std::make_shared<display::TextureAtlas>(display::Texture::fromBitmap(renderer().sdl(), pixels), *xml);
    }
};

}  // namespace

TEST_F(ThemeTexturesTest, ANineSliceSkinKeepsItsBordersAtTheTextureScaleAndStretchesItsCentre) {
    ThemeTextures textures(atlas());
    auto skin = textures.scale9("frame", {3, 3, 6, 6}, 2, 100, 60);
    skin->setPosition(10, 10);
    stage->addChild(skin);
    const auto pixels = draw();
    // The skin covers 10 to 110 across and 10 to 70 down. Its borders therefore take x below 16
    // and from 104, and y below 16 and from 64; the points lie on either side of those edges.
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255};
    // Borders 6 wide (3 at scale 2) on every side, whatever the size.
    for (auto [x, y, colour] : {std::tuple{12, 40, red}, std::tuple{15, 40, red}, std::tuple{17, 40, green},
                                std::tuple{60, 12, red}, std::tuple{60, 17, green}, std::tuple{107, 40, red},
                                std::tuple{102, 40, green}, std::tuple{60, 67, red}, std::tuple{60, 40, green}})
        EXPECT_TRUE(display::support::near(pixels.pixel(x, y), colour, 40))
            << x << "," << y << ": " << display::support::describe(pixels.pixel(x, y));
    EXPECT_EQ(pixels.pixel(111, 40), (Rgba{0, 0, 0, 255}));
    // Smaller than its borders: they shrink together, nothing is drawn outside.
    skin->setSize(6, 6);
    // The skin now ends at 16. Borders kept at 6 each would reach 22 and colour this pixel.
    EXPECT_EQ(draw().pixel(17, 13), (Rgba{0, 0, 0, 255}));
}

TEST_F(ThemeTexturesTest, AMissingRegionGivesATransparentSkinAndOneLogLine) {
    ThemeTextures textures(atlas());
    display::support::LogCapture log;
    auto first = textures.scale9("OrangeButtonUp", {1, 1, 1, 1}, 1, 90, 60);
    auto second = textures.image("OrangeButtonUp");
    // Two requests for the same missing name, one for each kind of skin, share a single log line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("OrangeButtonUp"), std::string::npos);
    stage->addChild(first);
    stage->addChild(second);
    EXPECT_EQ(draw().pixel(20, 20), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(first->width(), 90);  // still takes its place in a layout

    // Without an atlas each region is missing; the lookup still returns and adds its own line to
    // the log.
    ThemeTextures none(nullptr);
    none.texture("Background");
    EXPECT_EQ(log.lines().size(), 2u);
}
