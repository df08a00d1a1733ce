/*
 * Checks that a video texture takes over a picture once, tells its size and draws the right
 * pixels. The player is never started: a seek, a wait for the decoder and a zero-length loop step
 * bring each picture in, and update() reports whether there was a new one to upload.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "TestMediaFiles.hpp"
#include "platform/core/Loop.hpp"
#include "platform/media/VideoPlayer.hpp"
#include "platform/media/VideoTexture.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::media;
using mediatest::TestMediaFiles;

// Pinned to SDL's software renderer on a plain surface: no window, no GPU, same pixels everywhere.
TEST(VideoTextureTest, UploadsEachNewPictureOnceAndDrawsIt) {
    TestMediaFiles files;
    const std::string path = files.makeCounterVideo("tex.mp4", 64, 36, 25, 1.0, false);
    ASSERT_FALSE(path.empty());
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 36, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();

    core::ManualTimeSource raw;
    core::Loop loop(raw);
    VideoPlayer player(loop);
    VideoTexture texture(renderer);
    EXPECT_FALSE(texture.update(player)) << "nothing to show before the first picture";
    ASSERT_TRUE(player.open(path));
    player.seek(0.4);
    ASSERT_TRUE(player.waitForDecoder(std::chrono::seconds(10)));
    loop.advance(core::Milliseconds(0), raw);

    ASSERT_TRUE(texture.update(player));
    EXPECT_FALSE(texture.update(player)) << "the same picture is not uploaded twice";
    EXPECT_EQ(texture.width(), 64);
    EXPECT_EQ(texture.height(), 36);

    // Null rectangles stretch the whole texture over the whole target, which has the same size, so
    // no scaling blurs the grey.
    SDL_RenderCopy(renderer, texture.texture(), nullptr, nullptr);
    std::uint8_t rgba[4] = {};
    const SDL_Rect centre{32, 18, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &centre, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0);
    // 0.4 s is frame 10, painted at level 50. The format puts red in the first byte and alpha in
    // the fourth on any machine.
    EXPECT_EQ(TestMediaFiles::frameOfGrey(rgba[0]), 10);
    EXPECT_EQ(rgba[3], 255);

    player.seek(0.8);
    ASSERT_TRUE(player.waitForDecoder(std::chrono::seconds(10)));
    loop.advance(core::Milliseconds(0), raw);
    EXPECT_TRUE(texture.update(player));

    // Has to come before the renderer is destroyed, since SDL frees a renderer's textures with it;
    // the surface goes last because the renderer draws on it.
    texture.Dispose();
    EXPECT_EQ(texture.texture(), nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
