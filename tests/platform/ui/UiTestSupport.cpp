/*
 * Sets up and clears what the user interface tests share. The canvas, font and skins are costly
 * enough in dependencies to be made once and reused, while each test gets a stage of its own.
 * Frames move the clock and the stage together, touches go straight to the stage, and drawing
 * returns the stage's pixels.
 */
#include "UiTestSupport.hpp"

#include "platform/display/BitmapFont.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/ui/Callout.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "../display/DisplayTestSupport.hpp"
#include "uigallery/FontBaker.hpp"
#include "uigallery/SampleSkins.hpp"
#include "uigallery/SampleTheme.hpp"

namespace tavorin::platform::ui::support {

namespace {

// One renderer for the whole run: textures (the font's page, the skins) belong to the renderer
// that made them and must not outlive it.
struct Environment {
    // Must stay the first member: the font and skins are made from it, and members are destroyed
    // in reverse order, so their textures go before the renderer.
    display::support::SoftwareCanvas canvas{800, 400};
    std::shared_ptr<display::BitmapFont> font =
        tools::uigallery::FontBaker::bake(canvas.sdl(), tools::uigallery::FontBaker::defaultFontPath(), kFontPixels);
    std::shared_ptr<display::TextureAtlas> skins = tools::uigallery::SampleSkins::build(canvas.sdl(), 1);
};

Environment& environment() {
    // Built on the first call and kept until the program ends.
    static Environment env;
    return env;
}

}  // namespace

display::Renderer& UiTest::renderer() { return environment().canvas.renderer(); }

const std::shared_ptr<display::BitmapFont>& UiTest::font() { return environment().font; }

const std::shared_ptr<display::TextureAtlas>& UiTest::sampleSkins() { return environment().skins; }

void UiTest::SetUp() {
    // A failed assertion leaves SetUp here with no stage, which is why TearDown tests for one.
    ASSERT_TRUE(font()) << "DejaVu Sans could not be baked";
    display::FontRegistry::add(kFont, font());
    display::FontRegistry::add(tools::uigallery::SampleTheme::FONT, font());
    stage = std::make_shared<display::Stage>(clock, 800, 400);
}

void UiTest::TearDown() {
    if (stage) stage->Dispose();
    stage.reset();
    display::FontRegistry::remove(kFont);
    display::FontRegistry::remove(tools::uigallery::SampleTheme::FONT);
    // The overlay factory and paddings are static settings, so they are put back here to keep one
    // test from affecting the next.
    PopUpManager::setOverlayFactory(nullptr);
    Callout::setStagePaddings(0, 0, 0, 0);
}

void UiTest::frame(int ms) {
    // The clock moves first, so code that reads it while the stage advances sees the new time.
    clock.advance(core::Milliseconds(ms));
    stage->advanceTime(core::Milliseconds(ms));
}

void UiTest::frames(int count, int ms) {
    for (int i = 0; i < count; ++i) frame(ms);
}

void UiTest::touch(int id, display::TouchPhase phase, float x, float y) { stage->processTouch(id, phase, x, y); }

void UiTest::tap(float x, float y, int id) {
    // No frame passes between the two touches, so a tap takes no time on the clock.
    touch(id, display::TouchPhase::Began, x, y);
    touch(id, display::TouchPhase::Ended, x, y);
}

display::Bitmap UiTest::draw() {
    // Draws the stage as it stands and advances no time; animations need frame() first.
    renderer().render(*stage);
    return renderer().readPixels();
}

}  // namespace tavorin::platform::ui::support
