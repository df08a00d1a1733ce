// trailerframe --lang ru --at 10.5 --out ru.png [--size 1280x720] [--video FILE] [--fonts DIR]
//
// Plays the trailer headless on the native stage as the home screen does, with the display
// tree stopped, and writes the frame at the given second: the video fitted to the screen, the
// subtitle of that moment in the language's file, the tap hint in that language. Files are
// read from the application directory unless given.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "interfaces/MobileVideo.hpp"
#include "platform/device/AppDirectory.hpp"
#include "platform/device/Runtime.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/XmlFile.hpp"
#include "platform/media/VideoPlayer.hpp"

namespace fs = std::filesystem;
using namespace tavorin;

namespace {

struct Options {
    std::string lang = "en";
    double at = 10;
    fs::path out;
    int width = 1280;
    int height = 720;
    fs::path video;
    fs::path fonts;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--lang") o.lang = value;
        else if (key == "--at") o.at = std::atof(value.c_str());
        else if (key == "--out") o.out = value;
        else if (key == "--video") o.video = value;
        else if (key == "--fonts") o.fonts = value;
        else if (key == "--size" && std::sscanf(value.c_str(), "%dx%d", &o.width, &o.height) == 2) continue;
        else return false;
    }
    return !o.out.empty() && argc % 2 == 1;
}

// The language file's text of "Trailer.TapToSkip"; empty when there is none.
std::string tapToSkip(const std::string& lang) {
    const auto file = platform::display::XmlFile::load(platform::device::AppDirectory::resolve("assets/lang/" + lang + ".xml").string());
    if (!file) return {};
    return file->root().find_child_by_attribute("resource", "name", "Trailer.TapToSkip").text().as_string();
}

bool loadFont(SDL_Renderer* renderer, const fs::path& folder, const char* name) {
    auto font = platform::display::BitmapFont::fromFile(renderer, (folder / (std::string(name) + ".xml")).string());
    if (!font) return false;
    platform::display::FontRegistry::add(name, font);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: trailerframe --lang CODE --at SECONDS --out FILE.png [--size WxH] [--video FILE] [--fonts DIR]\n";
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (std::getenv("TAVORIN_APP_DIR") == nullptr) platform::device::AppDirectory::overridePath(fs::path(TAVORIN_APP_DIR));
    const fs::path app = platform::device::AppDirectory::path();
    if (o.video.empty()) o.video = app / "assets/videos/trailer.mp4";
    if (o.fonts.empty()) o.fonts = app / "assets/ui/fonts/2x/ru";

    constexpr int frames = 8;  // open, seek, and the decoder's first pictures from there
    platform::device::RuntimeOptions options;
    options.window.headless = true;
    options.window.width = o.width;
    options.window.height = o.height;
    options.frames = frames;
    options.screenshot = o.out;
    std::string error;
    auto runtime = platform::device::Runtime::Create(options, error);
    if (!runtime) {
        std::cerr << "trailerframe: " << error << "\n";
        return 1;
    }
    SDL_Renderer* renderer = runtime->nativeStage().renderer();
    if (!loadFont(renderer, o.fonts, interfaces::MobileVideo::SUBTITLE_FONT) ||
        !loadFont(renderer, o.fonts, interfaces::MobileVideo::TAP_HINT_FONT)) {
        std::cerr << "trailerframe: no fonts in " << o.fonts << "\n";
        return 1;
    }
    int code = 0;
    {
        interfaces::MobileVideo video(runtime->nativeStage(), {o.lang, tapToSkip(o.lang), 1});
        bool ended = false;
        video.addEventListener(interfaces::MobileVideo::VIDEO_FINISH, [&](platform::core::Event&) { ended = true; });
        video.playVideo(o.video.string());
        for (int frame = 0; frame < frames && !ended; ++frame) {
            if (frame == 1) video.player()->seek(o.at);
            video.player()->waitForDecoder(std::chrono::seconds(10));
            runtime->advance(std::chrono::microseconds(16'667));
        }
        if (ended) {
            std::cerr << "trailerframe: " << o.video << " ended before its frame at " << o.at << " s\n";
            code = 1;
        }
    }
    platform::display::FontRegistry::remove(interfaces::MobileVideo::SUBTITLE_FONT);
    platform::display::FontRegistry::remove(interfaces::MobileVideo::TAP_HINT_FONT);
    return code;
}
