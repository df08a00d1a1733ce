#pragma once

#include <cstdint>
#include <filesystem>

#include "support/TempDir.hpp"
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Texture.hpp"

struct SDL_Surface;

namespace tavorin::platform::display::support {

// Collects log lines while alive and restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    int count(const std::string& part) const;

private:
    std::vector<std::string> lines_;
    core::Log::Sink previous_;
};

// SDL's software renderer over a memory surface: pinned pixels, no window, no video driver.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }
    Renderer& renderer() { return *renderer_; }
    // A texture of one colour.
    Texture solid(int width, int height, Rgba color, float scale = 1);

private:
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
    std::unique_ptr<Renderer> renderer_;
};

// A temporary folder that can also hold PNG fixtures.
class TempDir : public tests::TempDir {
public:
    // Writes a PNG of one colour; returns its full path.
    std::string writePng(const std::string& relative, int width, int height, Rgba color) const;
};

// Two colours are equal within `tolerance` per channel: renderers round differently.
bool near(Rgba actual, Rgba expected, int tolerance = 3);
std::string describe(Rgba color);

// A small font: every glyph 8 x 10 points on a white page, advancing 10, with an offset of
// (1, 2); the space advances 5 and draws nothing; "AV" kerns by -2. Size 10, line height 12.
// Characters: A-Z, a-z, 0-9, space, e-acute, l-stroke, Cyrillic Zhe and Io.
std::string miniFontXml(const std::string& pageFile = "mini.png");

}  // namespace tavorin::platform::display::support
