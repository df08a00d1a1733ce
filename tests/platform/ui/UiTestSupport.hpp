#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/ManualTimeSource.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/ui/TextFormat.hpp"

namespace tavorin::platform::display {
class BitmapFont;
class Renderer;
class TextureAtlas;
}  // namespace tavorin::platform::display

namespace tavorin::platform::ui::support {

// DejaVu Sans baked once for the whole test run, registered under this name (and the sample
// theme's) during each test.
inline const std::string kFont = "TestSans";
inline constexpr int kFontPixels = 32;

// A stage of 800 x 400 units drawn one unit to one pixel by SDL's software renderer, with the
// test font registered, a manual clock and helpers for frames, touches and pixels.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static display::Renderer& renderer();
    static const std::shared_ptr<display::BitmapFont>& font();
    static const std::shared_ptr<display::TextureAtlas>& sampleSkins();
    static TextFormatPtr format(float size, std::uint32_t color = 0xFFFFFF,
                                std::optional<display::HAlign> align = std::nullopt) {
        return TextFormat::make(kFont, size, color, align);
    }

    // One frame of the stage (animations, then layout), `ms` milliseconds after the last.
    void frame(int ms = 16);
    void frames(int count, int ms = 16);
    void touch(int id, display::TouchPhase phase, float x, float y);
    void tap(float x, float y, int id = 1);
    display::Bitmap draw();

    core::ManualTimeSource clock;
    std::shared_ptr<display::Stage> stage;
};

}  // namespace tavorin::platform::ui::support
