/*
 * Follows decoded pictures from a paused player through an image on the stage to rendered pixels.
 * A seek has to pass through the same steps in order: wait for the decoder, advance the loop,
 * advance the stage, render. The grey level read back then tells which frame arrived.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestMediaFiles.hpp"
#include "platform/core/Loop.hpp"
#include "platform/display/DisplayTestSupport.hpp"
#include "platform/display/Stage.hpp"
#include "platform/media/VideoImage.hpp"
#include "platform/media/VideoPlayer.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::media;
using mediatest::TestMediaFiles;

TEST(VideoImageTest, ShowsTheNewestPictureOnTheStageAndTellsItsSizeOnce) {
    TestMediaFiles files;
    const std::string path = files.makeCounterVideo("image.mp4", 64, 36, 25, 1.0, false);
    ASSERT_FALSE(path.empty());
    core::ManualTimeSource raw;
    core::Loop loop(raw);
    display::support::SoftwareCanvas canvas(400, 200);
    display::Stage stage(loop.clock(), 400, 200);  // 800 x 400 units: 2 units a pixel

    auto player = std::make_shared<VideoPlayer>(loop);
    auto image = stage.addChild(std::make_shared<VideoImage>(player, canvas.sdl()));
    int resized = 0;
    // Added before the file is opened, so that the first size announcement is counted too.
    image->addEventListener(VideoImage::RESIZE, [&](core::Event&) { ++resized; });
    image->setBlendMode(display::BlendMode::None);
    ASSERT_TRUE(player->open(path));
    player->seek(0.6);
    ASSERT_TRUE(player->waitForDecoder(std::chrono::seconds(10)));
    // Advancing by zero runs a frame without moving time, so the picture stays the one sought: 0.6
    // s at 25 frames a second is frame 15.
    loop.advance(core::Milliseconds(0), raw);
    stage.advanceTime(core::Duration::zero());
    EXPECT_EQ(resized, 1);
    EXPECT_FLOAT_EQ(image->width(), 64);
    EXPECT_FLOAT_EQ(image->height(), 36);

    image->setScale(800.0f / 64.0f);  // cover the stage's width
    canvas.renderer().render(stage);
    const auto pixels = canvas.renderer().readPixels();
    // Pixel (100, 20) is stage unit (200, 40), well inside the image, which now covers 800 x 450
    // units.
    EXPECT_EQ(TestMediaFiles::frameOfGrey(pixels.pixel(100, 20).r), 15);

    const auto showAfterSeek = [&](double seconds) {
        player->seek(seconds);
        EXPECT_TRUE(player->waitForDecoder(std::chrono::seconds(10)));
        loop.advance(core::Milliseconds(0), raw);
        stage.advanceTime(core::Duration::zero());
        canvas.renderer().render(stage);
        return TestMediaFiles::frameOfGrey(canvas.renderer().readPixels().pixel(100, 20).r);
    };
    EXPECT_EQ(showAfterSeek(0.2), 5);
    image->setFrozen(true);
    // The player itself has moved on to frame 20 here; the image still shows frame 5 from the seek
    // before.
    EXPECT_EQ(showAfterSeek(0.8), 5) << "a frozen image keeps its picture";
    image->setFrozen(false);
    EXPECT_EQ(showAfterSeek(0.8), 20);
    EXPECT_EQ(resized, 1) << "the same size is not announced again";

    image->removeFromParent(true);
    canvas.renderer().render(stage);  // nothing left that points at the freed texture
}
