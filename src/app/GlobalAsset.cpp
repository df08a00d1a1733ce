/*
 * Feeds the files of GlobalAssetList to an asset queue and, when the queue reports a ratio of 1,
 * turns them into registered sounds, texts, an atlas with a skeleton factory, and a theme, in that
 * order. Sounds end up in the SoundManager and texts in Resources; the rest stays in the one
 * instance that the static accessors reach through current(). Two flags gate those accessors:
 * loading_ holds from the start of the load until the last step, complete_ from then on. Listeners
 * of COMPLETE run after both flags have changed.
 */
#include "app/GlobalAsset.hpp"

#include <any>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "app/GlobalAssetList.hpp"
#include "app/Main.hpp"
#include "interfaces/MorbanaTheme.hpp"
#include "interfaces/headless/HeadlessOptionsPanel.hpp"
#include "platform/animation/Armature.hpp"
#include "platform/animation/SkeletonFactory.hpp"
#include "platform/animation/SkeletonParser.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/AssetQueue.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/media/SoundData.hpp"
#include "resources/Resources.hpp"
#include "settings/GameSettings.hpp"
#include "sounds/AeSoundGroup.hpp"
#include "sounds/SoundManager.hpp"
#include "utils/AsciiLowerCase.hpp"

namespace tavorin::app {

using platform::core::Log;
using resources::Resources;
using sounds::AeSoundGroup;
using sounds::SoundManager;

namespace {

constexpr const char* kWhere = "app/GlobalAsset.cpp";
using SoundData = std::shared_ptr<const platform::media::SoundData>;

// The asset queue's reader of sound files: decoded whole, for the sound manager to play.
std::any decodeSound(const std::string& path) {
    // An undecodable file gives an empty any, not one that holds a null pointer. registerSounds
    // casts back to this exact SoundData type, const included; another type stored here would make
    // its any_cast throw.
    std::string error;
    SoundData data = platform::media::SoundData::fromFile(path, error);
    return data ? std::any(data) : std::any();
}

}  // namespace

// Returns a reference to the pointer, so the constructor and destructor can assign through it as
// well as read it.
GlobalAsset*& GlobalAsset::current() {
    static GlobalAsset* instance = nullptr;
    return instance;
}

GlobalAsset::GlobalAsset(SDL_Renderer* renderer, platform::core::Loop& loop, platform::display::Stage& stage,
                         std::string baseDirectory, AssetQuality quality, settings::GameSettings& settings)
    : queue_(std::make_unique<platform::display::AssetQueue>(renderer, loop, std::move(baseDirectory))),
      quality_(std::move(quality)),
      settings_(settings),
      stage_(stage) {
    // A later instance takes over the accessors from an earlier one.
    current() = this;
    // Set up here so that the decoder is known before LoadGlobalAsset queues any .mp3 entry.
    queue_->addLoader(".mp3", decodeSound);
}

GlobalAsset::~GlobalAsset() {
    // If a newer instance has taken over, its registration stays untouched.
    if (current() == this) current() = nullptr;
}

void GlobalAsset::LoadGlobalAsset() {
    // A call during or after a load does nothing, so no entry is queued twice.
    if (loading_ || complete_) return;
    loading_ = true;
    // The list builds a path from this code and compares it with "ru", so it has to be lower case:
    // "RU" becomes "ru".
    const std::string language = utils::AsciiLowerCase(Resources::Lang());
    if (!Resources::IsLanguage(language))
        Log::trace(kWhere, "the game has no texts in the language '" + language + "'; English is used");
    for (const auto& entry : GlobalAssetList::For(quality_, language)) queue_->enqueueWithName(entry.path, entry.name);
    queue_->loadQueue([this](float ratio) { onProgress(ratio); });
}

void GlobalAsset::onProgress(float ratio) {
    // Ratios such as 0.5 are ignored; nothing is handed on until the whole queue is through.
    if (ratio < 1) return;
    registerSounds();
    loadTexts();
    keepTheme();
    // Needs the atlas that keepTheme has just stored. loading_ is still true here, so
    // ThemeScaleFactor() already answers with the chosen factor and not with 1.
    buildTheme();
    loading_ = false;
    // Set before the dispatch, because ConditionsXml() and GameServiceXml() return null to a
    // listener while this is false.
    complete_ = true;
    dispatchEventWith(COMPLETE);
}

void GlobalAsset::registerSounds() {
    SoundManager& manager = SoundManager::getInstance();
    const auto add = [&](const std::string& id, double volume, const std::string& group, bool endless) {
        // The id is both the asset's name in the queue and the sound's name in the manager, which
        // is why the list uses the SOUND_ constants.
        const std::any* asset = queue_->getAsset(id);
        if (asset == nullptr) return;  // the queue has said why
        sounds::SoundParams params = {
            {"sound", std::any_cast<SoundData>(*asset)}, {"volume", volume}, {"group", group}};
        if (endless) params.emplace("timesToPlay", 0);
        manager.addSound(id, params);
    };
    add(SOUND_STAGE_UNLOCK, 1, AeSoundGroup::SFX, false);
    for (const std::string& music : {SOUND_MUSIC_HOMESCREEN, SOUND_MUSIC, SOUND_EMERGENCYROOM})
        add(music, settings::GameSettings::MUSIC_VOLUME, AeSoundGroup::Music, true);
    // The sound is missing from the manager when its file could not be read, as add() then returns
    // early.
    if (manager.soundIsAdded(SOUND_MUSIC_HOMESCREEN)) manager.playSound(SOUND_MUSIC_HOMESCREEN);
    // In the same turn as the start of the music, so that with music off nothing is heard.
    if (!settings_.MusicOn) manager.getGroup(AeSoundGroup::Music)->setMute(true);
    if (!settings_.SoundOn) manager.getGroup(AeSoundGroup::SFX)->setMute(true);
}

void GlobalAsset::loadTexts() {
    // The chosen language wins; English is used only when the first document is absent, be it
    // unreadable or never queued.
    if (const pugi::xml_document* chosen = queue_->getXml("langXml")) {
        Resources::Init(*chosen, "assets/lang/" + utils::AsciiLowerCase(Resources::Lang()) + ".xml");
    } else if (const pugi::xml_document* english = queue_->getXml("langXml_Default")) {
        Resources::Init(*english, "assets/lang/en.xml");
        // Brings the recorded language in line with the texts in use, so later readers of Lang()
        // don't get the code of a language that failed to load.
        Resources::SetLang("en");
    } else {
        Log::trace(kWhere, "no language file could be read: every text is empty");
        Resources::Init(pugi::xml_document(), "no language file");
    }
    // The texts are kept by Resources; neither document is needed any more.
    queue_->removeXml("langXml");
    // Removal comes last because the pointers above are borrowed from the queue.
    queue_->removeXml("langXml_Default");
}

void GlobalAsset::keepTheme() {
    atlas_ = queue_->getTextureAtlas("texture");
    factory_ = std::make_unique<platform::animation::SkeletonFactory>();
    // Without a skeleton the factory still exists, but GetStageMessageTop finds no data to build
    // from.
    if (const nlohmann::json* skeleton = queue_->getObject("ThemeSkeleton")) {
        const std::string file = quality_.themeFolder + "skeleton.json";
        if (auto data = platform::animation::SkeletonParser::fromObject(*skeleton, file))
            factory_->addSkeletonData(std::move(data), "skeleton");
        queue_->removeObject("ThemeSkeleton");
    }
    // The names "skeleton" and "texture" given to the factory must match those GetStageMessageTop
    // passes to buildArmature.
    if (atlas_) factory_->addTextureAtlas(atlas_, "texture");
}

void GlobalAsset::buildTheme() {
    // Only once the atlas and the fonts are in: the theme's skins and formats draw on both.
    theme_ = std::make_unique<interfaces::MorbanaTheme>(atlas_, stage_, true, quality_.ThemeScaleFactor);
}

// The document stays in the queue, so the pointer is borrowed and ends with the instance.
const pugi::xml_document* GlobalAsset::ConditionsXml() {
    return current() && current()->complete_ ? current()->queue_->getXml("conditionsXml") : nullptr;
}

const pugi::xml_document* GlobalAsset::GameServiceXml() {
    return current() && current()->complete_ ? current()->queue_->getXml("gameServiceXml") : nullptr;
}

bool GlobalAsset::IsHD() {
    return current() && (current()->loading_ || current()->complete_) && current()->quality_.IsHD;
}

// Gives the neutral factor 1 until LoadGlobalAsset has been called, then that of the set, 0.65 or
// 0.8 as AssetQuality::Choose makes them.
double GlobalAsset::ThemeScaleFactor() {
    return current() && (current()->loading_ || current()->complete_) ? current()->quality_.ThemeScaleFactor : 1;
}

std::shared_ptr<platform::display::TextureAtlas> GlobalAsset::ThemeTextureAtlas() {
    return current() ? current()->atlas_ : nullptr;
}

platform::animation::SkeletonFactory* GlobalAsset::Factory() { return current() ? current()->factory_.get() : nullptr; }

interfaces::MorbanaTheme* GlobalAsset::Theme() { return current() ? current()->theme_.get() : nullptr; }

std::unique_ptr<platform::animation::Armature> GlobalAsset::GetStageMessageTop() {
    platform::animation::SkeletonFactory* factory = Factory();
    return factory != nullptr ? factory->buildArmature("StageMessageTop", "skeleton", "texture") : nullptr;
}

double GlobalAsset::ScreenRatio() {
    const StageViewport& viewport = Main::Viewport();
    // Zero stands for "no height yet" and avoids a division by zero.
    return viewport.stageHeight > 0 ? viewport.stageWidth / viewport.stageHeight : 0;
}

std::shared_ptr<interfaces::hud::OptionsPanel> GlobalAsset::GetOptionsPanel() {
    if (current() == nullptr) {
        Log::trace(kWhere, "GetOptionsPanel before the global assets exist");
        return nullptr;
    }
    // Each call makes a new panel, but all of them work on the same settings record.
    return std::make_shared<interfaces::headless::HeadlessOptionsPanel>(current()->settings_);
}

}  // namespace tavorin::app
