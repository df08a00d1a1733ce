#pragma once

#include <memory>
#include <string>

#include "../platform/ui/UiTestSupport.hpp"
#include "interfaces/MorbanaTheme.hpp"
#include "platform/display/Texture.hpp"

struct SDL_Renderer;
namespace tavorin::platform::display {
class TextureAtlas;
}

namespace tavorin::interfaces::support {

// The built theme atlas (high quality) and the six bitmap fonts of the application
// directory, loaded once for the run; a test registers the fonts while it runs.
class ThemeAssets {
public:
    // The first call loads them with that renderer, which must outlive the run.
    static void load(SDL_Renderer* renderer);
    static const std::shared_ptr<platform::display::TextureAtlas>& atlas();
    static void registerFonts();
    static void unregisterFonts();
    // The atlas's region of that name, to compare a skin's texture with.
    static bool same(const platform::display::Texture& texture, const std::string& region);
};

// The UI test's 800 x 400 stage at one pixel a unit, a screen of 320 dpi (a phone: the
// interface is drawn at 320 / 350 of its reference size) and the theme on the stage, with the
// high-quality atlas factor.
class ThemeTest : public platform::ui::support::UiTest {
protected:
    static constexpr double kDpi = 320;
    static constexpr double kScale = 320.0 / 350;

    void SetUp() override;
    void TearDown() override;
    // A theme for another screen; the fixture's own theme is replaced.
    void rebuildTheme(platform::display::Stage& on, double dpi, bool scaleToDPI = true);

    std::unique_ptr<MorbanaTheme> theme;
};

}  // namespace tavorin::interfaces::support
