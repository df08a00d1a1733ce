/*
 * Loads the theme's atlas and fonts once for the run and puts a theme around each test. A static
 * inside loaded() holds the assets; SetUp registers the fonts and builds the theme, and TearDown
 * removes both and resets the screen densities.
 */
#include "ThemeTestSupport.hpp"

#include "app/Main.hpp"
#include "platform/device/Capabilities.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/ui/DeviceCapabilities.hpp"

namespace tavorin::interfaces::support {

namespace {

// The order counts: registerFonts pairs each name with the font loaded at the same index.
const char* const kFonts[] = {"BM_Prototype", "BM_Prototype_Bevel", "BM_Prototype_Metal",
                              "BM_Roboto",    "BM_Digital",         "BM_Digital_Blue"};

struct Loaded {
    std::shared_ptr<platform::display::TextureAtlas> atlas;
    std::vector<std::shared_ptr<platform::display::BitmapFont>> fonts;
};

// The renderer matters only in the first call; later ones return the finished assets. So load()
// must run before atlas() or registerFonts(), which pass none.
Loaded& loaded(SDL_Renderer* sdl = nullptr) {
    static Loaded assets = [sdl] {
        Loaded l;
        const std::string app = TAVORIN_APP_DIR;
        l.atlas = platform::display::TextureAtlas::fromFile(sdl, app + "/assets/ui/theme/texture.xml");
        for (const char* name : kFonts)
            l.fonts.push_back(platform::display::BitmapFont::fromFile(sdl, app + "/assets/ui/fonts/2x/" + name + ".xml"));
        return l;
    }();
    return assets;
}

}  // namespace

const std::shared_ptr<platform::display::TextureAtlas>& ThemeAssets::atlas() { return loaded().atlas; }

void ThemeAssets::load(SDL_Renderer* renderer) { loaded(renderer); }

void ThemeAssets::registerFonts() {
    for (std::size_t i = 0; i < std::size(kFonts); ++i) platform::display::FontRegistry::add(kFonts[i], loaded().fonts[i]);
}

void ThemeAssets::unregisterFonts() {
    for (const char* name : kFonts) platform::display::FontRegistry::remove(name);
}

bool ThemeAssets::same(const platform::display::Texture& texture, const std::string& region) {
    // An empty texture or unknown region is a plain mismatch, and getTexture is not asked for a
    // name the atlas lacks.
    if (!atlas() || !atlas()->has(region) || texture.empty()) return false;
    const auto expected = atlas()->getTexture(region).region();
    const auto actual = texture.region();
    return texture.native() == atlas()->texture().native() && expected.x == actual.x && expected.y == actual.y &&
           expected.width == actual.width && expected.height == actual.height;
}

void ThemeTest::SetUp() {
    UiTest::SetUp();
    ThemeAssets::load(renderer().sdl());
    ASSERT_TRUE(ThemeAssets::atlas()) << "the theme atlas is built into the application directory";
    ThemeAssets::registerFonts();
    rebuildTheme(*stage, kDpi);
}

void ThemeTest::TearDown() {
    // The theme goes before the base fixture is taken down, since it was built on that fixture's
    // stage.
    theme.reset();
    platform::device::Capabilities::overrideScreenDpi(std::nullopt);
    platform::ui::DeviceCapabilities::setDpi(150);
    ThemeAssets::unregisterFonts();
    UiTest::TearDown();
}

void ThemeTest::rebuildTheme(platform::display::Stage& on, double dpi, bool scaleToDPI) {
    // The old theme goes before the new one is made, so the two never overlap. Both densities are
    // set before the constructor runs, because the scale is worked out there.
    theme.reset();
    platform::device::Capabilities::overrideScreenDpi(dpi);
    // The toolkit density the entry sets from the reported one.
    platform::ui::DeviceCapabilities::setDpi(app::Main::ToolkitDpi(dpi));
    theme = std::make_unique<MorbanaTheme>(ThemeAssets::atlas(), on, scaleToDPI, 0.8);
}

}  // namespace tavorin::interfaces::support
