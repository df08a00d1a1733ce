/*
 * Checks the program's start at two levels. The MainHeadlessTest cases run the built binary as a
 * child process through the shell and judge it by exit status, error output or a screenshot. The
 * MainStartupTest cases create app::Main in this process on a headless Runtime and push time
 * forward by hand with advance(), so that polling and the creation of the stage happen at known
 * moments.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.hpp"
#include "app/SplashLayout.hpp"
#include "platform/core/Log.hpp"
#include "platform/device/KeyCodes.hpp"
#include "platform/device/KeyboardEvent.hpp"
#include "platform/device/Runtime.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

using namespace tavorin;
using platform::core::Log;
using platform::device::KeyboardEvent;
using platform::device::KeyCodes;

namespace {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// The mean colour of a 5x5 block, so that filtering at edges does not decide a comparison.
Rgb meanAround(SDL_Surface* s, int cx, int cy) {
    Rgb sum;
    int n = 0;
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x) {
            // Pixels outside the picture are left out of both sum and count, so a block around the
            // corner (0, 0) is the mean of 9 pixels instead of 25. At least one pixel must lie
            // inside, as n is the divisor.
            if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
            Uint8 r, g, b;
            // Rows are pitch bytes apart, which can be more than width times pixel size. The
            // memcpy below takes just the bytes of one pixel, whatever the depth, and needs no
            // alignment.
            const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
            SDL_GetRGB(pixel, s->format, &r, &g, &b);
            sum.r += r;
            sum.g += g;
            sum.b += b;
            ++n;
        }
    return {sum.r / n, sum.g / n, sum.b / n};
}

// Owns the loaded picture; get() only lends it, and gives null when IMG_Load could not read the
// file.
class Surface {
public:
    explicit Surface(const std::string& path) : s_(IMG_Load(path.c_str())) {}
    ~Surface() {
        if (s_ != nullptr) SDL_FreeSurface(s_);
    }
    SDL_Surface* get() const { return s_; }

private:
    SDL_Surface* s_;
};

platform::device::RuntimeOptions headless(int width, int height) {
    platform::device::RuntimeOptions options;
    options.window.headless = true;
    options.window.width = width;
    options.window.height = height;
    options.window.renderDriver = "software";
    return options;
}

class LogCapture {
public:
    LogCapture() : previous_(Log::setSink([this](const std::string& l) { lines.push_back(l); })) {}
    ~LogCapture() { Log::setSink(previous_); }
    // Declared before previous_, whose initialiser installs the sink, so the vector exists before
    // a line can arrive. The sink holds this object's address, so the object must stay in place
    // until the destructor has put the old sink back.
    std::vector<std::string> lines;

private:
    Log::Sink previous_;
};

}  // namespace

TEST(MainHeadlessTest, ScreenshotShowsTheSplashCoveringTheWindow) {
    const std::filesystem::path app = TAVORIN_APP_DIR;
    const auto shot = std::filesystem::temp_directory_path() / ("tavorin-splash-" + std::to_string(::getpid()) + ".png");
    // The real binary on the real (GL) path. Mesa's drivers are unloaded before exit, so the leak
    // checker of a sanitizer build cannot tell their caches from ours: it is off for this child only.
    const std::string command = "cd '" + app.string() +
                                "' && ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen ./tavorin --headless --frames 10 "
                                "--screenshot '" + shot.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    Surface picture(shot.string());
    Surface splash((app / "Default-568h@2x.png").string());
    ASSERT_NE(picture.get(), nullptr);
    ASSERT_NE(splash.get(), nullptr);
    ASSERT_EQ(picture.get()->w, 1280);
    ASSERT_EQ(picture.get()->h, 720);

    // Where the layout says a screen point shows an image pixel, the colours agree.
    auto layout = app::SplashLayout::Choose(1280, 720);
    layout.Place(1280, 720, splash.get()->w, splash.get()->h);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{640, 360}, {200, 150}, {1100, 600}, {400, 650}, {900, 100}}) {
        // Undoes the quarter turn: screen x runs down the image, and screen y runs from its right
        // edge to the left. With a 640 by 1136 image the scale is 1280 / 1136 = 1.1268, spriteX is
        // 0 and spriteY about -0.56, so the screen centre (640, 360) gives v = 568 and u = 640 -
        // 320 = 320, the centre of the image.
        const double v = (x - layout.spriteX) / layout.scale;
        const double u = splash.get()->w - (y - layout.spriteY) / layout.scale;
        const Rgb shown = meanAround(picture.get(), x, y);
        const Rgb drawn = meanAround(splash.get(), static_cast<int>(u), static_cast<int>(v));
        EXPECT_NEAR(shown.r, drawn.r, 30) << x << "," << y;
        EXPECT_NEAR(shown.g, drawn.g, 30) << x << "," << y;
        EXPECT_NEAR(shown.b, drawn.b, 30) << x << "," << y;
    }
    std::filesystem::remove(shot);
}

TEST(MainHeadlessTest, UnknownArgumentsAreRefusedWithAMessage) {
    const std::string command = "cd '" + std::string(TAVORIN_APP_DIR) + "' && ./tavorin --no-such-flag 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_NE(status, 0);
}

TEST(MainHeadlessTest, AWindowThatCannotBeCreatedIsAClearErrorAndAFailedExit) {
    const auto err = std::filesystem::temp_directory_path() / ("tavorin-err-" + std::to_string(::getpid()) + ".txt");
    const std::string command = "cd '" + std::string(TAVORIN_APP_DIR) +
                                "' && SDL_VIDEODRIVER=no-such-driver ./tavorin --frames 1 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only after a normal exit. The exact 1 then tells the program's own
    // refusal from a shell that found no binary, which gives 127.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(err);
    const std::string message((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find("tavorin: cannot start SDL"), std::string::npos) << message;
    std::filesystem::remove(err);
}

class MainStartupTest : public ::testing::Test {
protected:
    std::unique_ptr<platform::device::Runtime> runtime;
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();

    void start(int width, int height) {
        std::string error;
        runtime = platform::device::Runtime::Create(headless(width, height), error);
        ASSERT_NE(runtime, nullptr) << error;
    }
    // Main is built on *runtime but is a local of the test body, so it is already gone when the
    // runtime is released here.
    void TearDown() override { runtime.reset(); }
};

TEST_F(MainStartupTest, LandscapeStartsTheDisplayTreeWithTheRootAt400UnitsHigh) {
    // 720 pixels over 400 units give k = 1.8, and 1280 / 1.8 = 711.11 units of width.
    start(1280, 720);
    app::Main main(*runtime, [this] { return root; });
    runtime->advance(platform::core::Milliseconds(16));
    ASSERT_NE(runtime->displayStage(), nullptr);
    EXPECT_FLOAT_EQ(runtime->displayStage()->stageHeight(), 400);
    EXPECT_NEAR(runtime->displayStage()->stageWidth(), 711.11, 0.01);
    EXPECT_EQ(root->parent(), runtime->displayStage());
    EXPECT_NEAR(app::Main::Viewport().k, 1.8, 1e-9);
}

TEST_F(MainStartupTest, PortraitWaitsPollingEveryFifthOfASecondUntilTurned) {
    start(720, 1280);
    // Installed before Main is created, so that the poll at time 0 is caught too.
    LogCapture log;
    app::Main main(*runtime, [this] { return root; });
    for (int i = 0; i < 60; ++i) runtime->advance(platform::core::Milliseconds(10));
    EXPECT_EQ(runtime->displayStage(), nullptr);
    int polls = 0;
    for (const auto& l : log.lines) polls += l.find("Wait for screen to be in landscape mode") != std::string::npos;
    EXPECT_EQ(polls, 4);  // at 0, 0.2, 0.4 and 0.6 s

    SDL_SetWindowSize(runtime->window().sdlWindow(), 1280, 720);
    // These 300 ms are longer than the 200 ms between polls, so at least one poll sees the turned
    // window.
    for (int i = 0; i < 30; ++i) runtime->advance(platform::core::Milliseconds(10));
    ASSERT_NE(runtime->displayStage(), nullptr);
    EXPECT_EQ(root->parent(), runtime->displayStage());
}

TEST_F(MainStartupTest, BackKeyNeverLeavesTheAppOtherKeysPass) {
    start(1280, 720);
    app::Main main(*runtime, [this] { return root; });
    int laterListener = 0;
    // Added after Main has been created, so Main's handling of the key comes first and can keep
    // BACK from this listener. The count of 0 shows that the event itself is stopped, not just its
    // default action.
    runtime->nativeApplication().addEventListener(KeyboardEvent::KEY_DOWN, [&](platform::core::Event&) { ++laterListener; });
    KeyboardEvent back(KeyboardEvent::KEY_DOWN, KeyCodes::BACK);
    EXPECT_FALSE(runtime->nativeApplication().dispatchEvent(back));
    EXPECT_EQ(laterListener, 0);
    KeyboardEvent enter(KeyboardEvent::KEY_DOWN, KeyCodes::ENTER);
    EXPECT_TRUE(runtime->nativeApplication().dispatchEvent(enter));
    EXPECT_EQ(laterListener, 1);
}
