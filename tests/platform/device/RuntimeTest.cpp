/*
 * Checks a whole Runtime without a visible window: the clicks its native stage reports, and the
 * picture it draws while the display tree is stopped. The first test pushes SDL events and steps
 * frames by hand with advance(); the second lets run() draw a set number of frames and reads the
 * screenshot back from disk. Both get their runtime from one helper that picks the software
 * renderer.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/NativeStage.hpp"
#include "platform/device/Runtime.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

using namespace tavorin::platform;

namespace {

// The defaults suit a test that steps frames itself. A failed creation is recorded here without
// stopping the test, so callers assert on the pointer before using it.
std::unique_ptr<device::Runtime> HeadlessRuntime(int frames = 0, const std::filesystem::path& screenshot = {}) {
    device::RuntimeOptions options;
    options.window.headless = true;
    options.window.width = 320;
    options.window.height = 180;
    options.window.renderDriver = "software";
    options.frames = frames;
    options.screenshot = screenshot;
    std::string error;
    auto runtime = device::Runtime::Create(options, error);
    EXPECT_NE(runtime, nullptr) << error;
    return runtime;
}

// Fills the button part of the event, so it fits presses and releases but not motion.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

}  // namespace

TEST(RuntimeTest, TheNativeStageHearsAPressAndReleaseAsOneClickInPixels) {
    auto runtime = HeadlessRuntime();
    ASSERT_NE(runtime, nullptr);
    std::vector<display::Point> clicks;
    runtime->nativeStage().addEventListener(device::NativeStage::CLICK, [&](core::Event& e) {
        // The pointer is null when the payload is not a Point, hence the check.
        if (const auto* p = e.dataAs<display::Point>()) clicks.push_back(*p);
    });
    runtime->advance(core::Milliseconds(16));
    PushMouse(SDL_MOUSEBUTTONUP, 10, 10);  // a release with no press before it
    runtime->advance(core::Milliseconds(16));
    EXPECT_TRUE(clicks.empty());
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    // Press and release are handled in separate frames, so the press has to be remembered from one
    // frame to the next.
    runtime->advance(core::Milliseconds(16));
    EXPECT_TRUE(clicks.empty()) << "a press alone is no click";
    PushMouse(SDL_MOUSEBUTTONUP, 120, 60);
    runtime->advance(core::Milliseconds(16));
    ASSERT_EQ(clicks.size(), 1u);
    // The click is reported where the button was released, (120, 60), and not where it was
    // pressed, (100, 50).
    EXPECT_FLOAT_EQ(clicks[0].x, 120);
    EXPECT_FLOAT_EQ(clicks[0].y, 60);
    // The runtime's loop and renderer come with the native stage, for what plays on its overlay.
    EXPECT_EQ(runtime->nativeStage().loop(), &runtime->loop());
    EXPECT_EQ(runtime->nativeStage().renderer(), runtime->window().sdlRenderer());
    EXPECT_EQ(runtime->nativeStage().videoPlanes(), 0) << "the software renderer has no video plane";
}

TEST(RuntimeTest, TheOverlayIsDrawnOverBlackWhileTheDisplayTreeIsStopped) {
    const auto shot = std::filesystem::temp_directory_path() / ("tavorin-overlay-" + std::to_string(::getpid()) + ".png");
    // Three frames make run() return by itself, with the picture saved under the given path.
    auto runtime = HeadlessRuntime(3, shot);
    ASSERT_NE(runtime, nullptr);
    // Red and larger than the 320 x 180 window, so the tree would show at the sampled points if it
    // were drawn.
    auto root = std::make_shared<display::Quad>(2000, 400, 0xFF0000);
    runtime->startDisplayTree(320, 180, root);
    runtime->nativeStage().overlay().addChild(std::make_shared<display::Quad>(40, 40, 0x00FF00));
    // Stops the drawing of the tree; the overlay has to go on being drawn.
    runtime->setRendering(false);
    ASSERT_EQ(runtime->run(), 0);
    runtime.reset();

    SDL_Surface* picture = IMG_Load(shot.string().c_str());
    ASSERT_NE(picture, nullptr) << "the last frame was drawn and written";
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which the reader
    // below depends on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    const auto at = [&](int x, int y) {
        // Rows are stepped by the pitch, since a surface's rows may be padded beyond 4 bytes per
        // pixel. Alpha is left out, so the result compares directly with a 0xRRGGBB colour.
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    // (20, 20) lies within the green 40 x 40 square; (200, 100) lies outside it, where the red
    // quad would show.
    EXPECT_EQ(at(20, 20), 0x00FF00) << "the overlay";
    EXPECT_EQ(at(200, 100), 0x000000) << "the stopped display tree is not drawn";
    // The conversion made a second surface, so both have to be freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(picture);
    std::filesystem::remove(shot);
}
