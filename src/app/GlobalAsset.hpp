#pragma once

#include <memory>
#include <string>

#include "app/AssetQuality.hpp"
#include "platform/core/EventDispatcher.hpp"

struct SDL_Renderer;
namespace pugi {
class xml_document;
}
namespace tavorin::platform::animation {
class Armature;
class SkeletonFactory;
}  // namespace tavorin::platform::animation
namespace tavorin::platform::core {
class Loop;
}
namespace tavorin::platform::display {
class AssetQueue;
class Stage;
class TextureAtlas;
}  // namespace tavorin::platform::display
namespace tavorin::settings {
struct GameSettings;
}
namespace tavorin::interfaces {
class MorbanaTheme;
}
namespace tavorin::interfaces::hud {
class OptionsPanel;
}

namespace tavorin::app {

// Everything that lives as long as the app, loaded once at start-up: the texts of the player's
// language (English when that file is missing), the conditions and game-service documents, the
// theme atlas and skeleton, the bitmap fonts and the four global sounds, in the low or high
// quality chosen for this screen. Dispatches "complete" once all of it is in place; a file that
// cannot be read is skipped with one log line and the set completes without it.
//
// The root makes the one instance and keeps it for the app's life; the static accessors read
// that instance and are empty before "complete" and once it is gone.
class GlobalAsset : public platform::core::EventDispatcher {
public:
    static inline const std::string SOUND_MUSIC = "music";
    static inline const std::string SOUND_STAGE_UNLOCK = "stage_unlock";
    static inline const std::string SOUND_EMERGENCYROOM = "emergencyroom";
    static inline const std::string SOUND_MUSIC_HOMESCREEN = "music_homescreen";
    static inline const std::string COMPLETE = "complete";

    // Files are read from `baseDirectory` (the application directory) a few per frame of
    // `loop`; textures go to `renderer`. `settings` is the root's record, which must outlive
    // this object: its music and sound switches mute their groups when the set is in. The
    // theme is built on `stage`, which must outlive this object too.
    GlobalAsset(SDL_Renderer* renderer, platform::core::Loop& loop, platform::display::Stage& stage,
                std::string baseDirectory, AssetQuality quality, settings::GameSettings& settings);
    ~GlobalAsset() override;
    GlobalAsset(const GlobalAsset&) = delete;
    GlobalAsset& operator=(const GlobalAsset&) = delete;

    void LoadGlobalAsset();

    static const pugi::xml_document* ConditionsXml();
    static const pugi::xml_document* GameServiceXml();
    static bool IsHD();
    static double ThemeScaleFactor();
    // The theme atlas, named "texture".
    static std::shared_ptr<platform::display::TextureAtlas> ThemeTextureAtlas();
    // The factory of the theme's armatures: the theme skeleton under the name "skeleton", the
    // theme atlas under "texture".
    static platform::animation::SkeletonFactory* Factory();
    // The game's theme over the theme atlas, scaled to the screen's density at this set's
    // factor; built just before "complete", so every screen can reach it.
    static interfaces::MorbanaTheme* Theme();
    // A new armature "StageMessageTop" (the badge of a message with its icon on top); the
    // caller owns it. None before "complete" or when the skeleton lacks it.
    static std::unique_ptr<platform::animation::Armature> GetStageMessageTop();
    // Display stage width / height.
    static double ScreenRatio();
    // A new in-stage options panel over the player's settings; the caller owns and disposes
    // it. None before the instance exists. Until the drawn panel exists, the headless one.
    static std::shared_ptr<interfaces::hud::OptionsPanel> GetOptionsPanel();

private:
    static GlobalAsset*& current();
    void onProgress(float ratio);
    void registerSounds();
    void loadTexts();
    void keepTheme();
    void buildTheme();

    std::unique_ptr<platform::display::AssetQueue> queue_;
    AssetQuality quality_;
    settings::GameSettings& settings_;
    platform::display::Stage& stage_;
    bool loading_ = false;
    bool complete_ = false;
    std::shared_ptr<platform::display::TextureAtlas> atlas_;
    std::unique_ptr<platform::animation::SkeletonFactory> factory_;
    std::unique_ptr<interfaces::MorbanaTheme> theme_;
};

}  // namespace tavorin::app
