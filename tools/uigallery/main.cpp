// tavorin-ui-gallery: every control of the UI toolkit in its states under the sample theme.
//   tavorin-ui-gallery [--headless] [--screenshot FILE.png] [--size WxH] [--renderer NAME]
// Headless, it runs until everything is in its state and writes the last frame to FILE.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/device/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/DeviceCapabilities.hpp"
#include "uigallery/Gallery.hpp"

namespace {

bool parse(int argc, char** argv, tavorin::platform::device::RuntimeOptions& options) {
    options.window.title = "Tavorin UI gallery";
    options.window.width = 1920;
    options.window.height = 800;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--headless") {
            options.window.headless = true;
        } else if (arg == "--screenshot" && value != nullptr) {
            options.screenshot = value;
            ++i;
        } else if (arg == "--renderer" && value != nullptr) {
            options.window.renderDriver = value;
            ++i;
        } else if (arg == "--size" && value != nullptr && std::sscanf(value, "%dx%d", &options.window.width, &options.window.height) == 2 &&
                   options.window.width > 0 && options.window.height > 0) {
            ++i;
        } else {
            std::cerr << "usage: tavorin-ui-gallery [--headless] [--screenshot FILE.png] [--size WxH] [--renderer NAME]\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tavorin;
    platform::device::RuntimeOptions options;
    if (!parse(argc, argv, options)) return 2;
    if (options.window.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        options.frames = tools::uigallery::Gallery::kSettledFrame;
    }
    std::string error;
    auto runtime = platform::device::Runtime::Create(options, error);
    if (!runtime) {
        std::cerr << "tavorin-ui-gallery: " << error << "\n";
        return 1;
    }
    // A desktop reports 72 dpi; the toolkit counts it as 150, as the game's entry does.
    platform::ui::DeviceCapabilities::setDpi(150);
    int width = 0, height = 0;
    runtime->window().drawableSize(width, height);
    platform::display::Stage& stage = runtime->startDisplayTree(width, height, nullptr);
    int code = 0;
    {
        tools::uigallery::Gallery gallery(stage, runtime->renderer(), options.window.headless);
        code = runtime->run();
    }
    return code;
}
