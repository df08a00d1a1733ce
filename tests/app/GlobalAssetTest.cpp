/*
 * Runs the asset loader against a throwaway application directory and checks what it leaves
 * behind. The fixture writes the files, load() starts the loader and turns the frame loop, and the
 * tests then read the results through the static getters of GlobalAsset, through Resources and
 * from the sound manager. The settings record works both ways: the loader takes the language and
 * the mute states from it and writes the language back when it falls back to English.
 */
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "../sounds/SoundFixture.hpp"
#include "app/GlobalAsset.hpp"
#include "interfaces/MorbanaTheme.hpp"
#include "platform/animation/Armature.hpp"
#include "platform/animation/SkeletonFactory.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "resources/Resources.hpp"
#include "settings/GameSettings.hpp"
#include "sounds/AeSound.hpp"
#include "sounds/AeSoundGroup.hpp"

using namespace tavorin;
using app::GlobalAsset;
using resources::Resources;
namespace support = platform::display::support;

namespace {

// Only Button.Yes differs between the files, so the text read back tells which language was
// loaded. The value goes into the XML unescaped, so it must hold no markup characters.
std::string languageFile(const char* yes) {
    return std::string(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<lang xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
	<resource name="Button.Yes">)") + yes + "</resource>\n</lang>\n";
}

// A small application directory: the low set only, one of the six fonts, and the sounds as
// short WAV files under the names the game loads.
class GlobalAssetTest : public sounds::soundtest::SoundFixture {
protected:
    GlobalAssetTest() {
        dir.write("assets/lang/en.xml", languageFile("Yes"));
        dir.write("assets/lang/de.xml", languageFile("Ja"));
        dir.write("assets/conditions/conditions.xml", "<conditions><condition id=\"Cold\"/></conditions>");
        dir.write("assets/gameservice/gameservice.xml", "<gameservice/>");
        dir.writePng("assets/ui/theme/low/texture.png", 8, 8, {0, 128, 255, 255});
        dir.write("assets/ui/theme/low/texture.xml",
                  R"(<TextureAtlas imagePath="texture.png">)"
                  R"(<SubTexture name="StageIcon/Stage1" x="0" y="0" width="8" height="8"/></TextureAtlas>)");
        dir.write("assets/ui/theme/low/skeleton.json",
                  R"({"version": 1, "name": "theme",)"
                  R"( "armatures": [{"name": "OptionsPanel", "bones": [{"name": "Back"}]},)"
                  R"( {"name": "StageMessageTop", "bones": [{"name": "TopIcon"}]}]})");
        dir.writePng("assets/ui/fonts/1x/BM_Roboto.png", 128, 128, {255, 255, 255, 255});
        dir.write("assets/ui/fonts/1x/BM_Roboto.xml", support::miniFontXml("BM_Roboto.png"));
        // copy_file does not create directories, so the folder must exist before writeSound runs.
        std::filesystem::create_directories(dir.path() / "assets/sounds");
        for (const char* sound : {"Stage_Unlock", "Music", "Music_Homescreen", "Music_EmergencyRoom"})
            writeSound(sound);
        Resources::UseSettings(&record);
    }
    // Resources was given a pointer to record, which dies with this fixture, so the pointer is
    // taken back first.
    ~GlobalAssetTest() override { Resources::UseSettings(nullptr); }

    void writeSound(const std::string& name) {
        // WAV data is stored under an .mp3 name, so the tests rely on the format being recognised
        // from the content. With overwrite_existing a sound can be written again under the same
        // name, where copy_file would otherwise throw.
        std::filesystem::copy_file(files.writeFlatWav(name + ".wav", LEVEL, RATE * 2),
                                   dir.path() / "assets/sounds" / (name + ".mp3"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Loads on a 720-pixel screen; true once "complete" came, exactly once.
    bool load() {
        // On a repeated call the new loader is constructed before the assignment destroys the old
        // one, and loading starts only after that, so the old loader's clean-up of the static
        // results cannot wipe what the new load produces. The factor 1.8 is 720 / 400, the screen
        // height over the stage height in units.
        assets = std::make_unique<GlobalAsset>(canvas.sdl(), loop, stage, dir.path().string(),
                                               app::AssetQuality::Choose(1.8, app::AssetQuality::GpuProfile::Standard),
                                               record);
        // Registered before the load starts so that the event cannot be missed. The theme is
        // recorded inside the listener because the question is whether it exists at that moment,
        // not some frames later.
        assets->addEventListener(GlobalAsset::COMPLETE, [this](platform::core::Event&) {
            ++completes;
            themeAtComplete = GlobalAsset::Theme();
        });
        assets->LoadGlobalAsset();
        EXPECT_EQ(GlobalAsset::Theme(), nullptr) << "no theme while the set loads";
        EXPECT_FALSE(GlobalAsset::IsHD());
        EXPECT_EQ(GlobalAsset::ThemeScaleFactor(), 0.65) << "chosen as the load starts";
        // Loading advances with the frames, so a load that needs more than these makes load()
        // return false.
        frames(60, 16);
        return completes == 1;
    }

    support::TempDir dir;
    support::SoftwareCanvas canvas{8, 8};
    platform::display::Stage stage{loop.clock(), 1280, 720};
    settings::GameSettings record{"de", 0};
    // Declared after canvas, stage and record, from which it is built, so it is destroyed before
    // them.
    std::unique_ptr<GlobalAsset> assets;
    int completes = 0;
    interfaces::MorbanaTheme* themeAtComplete = nullptr;
};

}  // namespace

TEST_F(GlobalAssetTest, LoadsTheWholeSetRegistersTheSoundsAndStartsTheHomeMusic) {
    // Only the effects are switched off, which shows below that the two groups are muted
    // independently: SFX is mute while the home music is heard.
    record.SoundOn = false;
    ASSERT_TRUE(load());
    EXPECT_EQ(Resources::GetValue("Button.Yes"), "Ja");
    EXPECT_EQ(record.Langage, "de");
    ASSERT_NE(GlobalAsset::ConditionsXml(), nullptr);
    EXPECT_STREQ(GlobalAsset::ConditionsXml()->document_element().first_child().attribute("id").value(), "Cold");
    ASSERT_NE(GlobalAsset::GameServiceXml(), nullptr);
    ASSERT_NE(GlobalAsset::ThemeTextureAtlas(), nullptr);
    EXPECT_TRUE(GlobalAsset::ThemeTextureAtlas()->has("StageIcon/Stage1"));
    ASSERT_NE(GlobalAsset::Factory(), nullptr);
    // Pointer equality: the factory and the getter must hand out the same atlas, not two loaded
    // copies.
    EXPECT_EQ(GlobalAsset::Factory()->getTextureAtlas("texture"), GlobalAsset::ThemeTextureAtlas());
    EXPECT_NE(GlobalAsset::Factory()->buildArmature("OptionsPanel", "skeleton", "texture"), nullptr);
    const auto badge = GlobalAsset::GetStageMessageTop();
    ASSERT_NE(badge, nullptr);
    EXPECT_NE(badge->getBone("TopIcon"), nullptr);
    EXPECT_NE(platform::display::FontRegistry::get("BM_Roboto"), nullptr);
    ASSERT_NE(themeAtComplete, nullptr) << "the theme is there for the first listener of complete";
    EXPECT_EQ(GlobalAsset::Theme(), themeAtComplete);
    EXPECT_EQ(GlobalAsset::Theme()->textureAtlas(), GlobalAsset::ThemeTextureAtlas());
    EXPECT_TRUE(GlobalAsset::Theme()->scaleToDPI());

    const sounds::AeSound& unlock = *manager.getSound(GlobalAsset::SOUND_STAGE_UNLOCK);
    EXPECT_EQ(unlock.volume(), 1);
    EXPECT_EQ(unlock.timesToPlay(), 1u);
    EXPECT_EQ(unlock.group()->groupID(), "SFX");
    for (const std::string& id :
         {GlobalAsset::SOUND_MUSIC_HOMESCREEN, GlobalAsset::SOUND_MUSIC, GlobalAsset::SOUND_EMERGENCYROOM}) {
        const sounds::AeSound& music = *manager.getSound(id);
        EXPECT_EQ(music.volume(), 0.4) << id;
        EXPECT_EQ(music.timesToPlay(), 0u) << id << " is endless";
        EXPECT_EQ(music.group()->groupID(), "Music") << id;
    }
    EXPECT_TRUE(manager.soundIsPlaying(GlobalAsset::SOUND_MUSIC_HOMESCREEN));
    EXPECT_FALSE(manager.soundIsPlaying(GlobalAsset::SOUND_MUSIC));
    EXPECT_TRUE(manager.getGroup("SFX")->mute()) << "sound off in the settings";
    EXPECT_FALSE(manager.getGroup("Music")->mute());
    frames(1);
    EXPECT_EQ(heardNow().first, 4000) << "the home music at 0.4";

    frames(30, 16);
    EXPECT_EQ(completes, 1);
    assets.reset();
    EXPECT_EQ(GlobalAsset::ConditionsXml(), nullptr) << "nothing outlives the loader";
    EXPECT_EQ(GlobalAsset::ThemeTextureAtlas(), nullptr);
    EXPECT_EQ(GlobalAsset::Theme(), nullptr);
    EXPECT_EQ(GlobalAsset::GetStageMessageTop(), nullptr);
}

TEST_F(GlobalAssetTest, WithMusicOffTheHomeMusicIsStartedButSilent) {
    record.MusicOn = false;
    ASSERT_TRUE(load());
    EXPECT_TRUE(manager.soundIsPlaying(GlobalAsset::SOUND_MUSIC_HOMESCREEN));
    EXPECT_TRUE(manager.getGroup("Music")->mute());
    EXPECT_FALSE(manager.getGroup("SFX")->mute());
    frames(1);
    EXPECT_EQ(heardNow().first, 0);
}

TEST_F(GlobalAssetTest, ALanguageWithoutAFileGivesEnglishAndStoresIt) {
    for (const char* language : {"zh", "../../etc/passwd", "it"}) {  // there is no it.xml here
        // The previous pass has stored "en" in the record, so the language is set anew each time.
        // A code the game does not know is turned down before a file name is built, while "it"
        // gets as far as its missing file; the different log lines are counted after the loop.
        record.Langage = language;
        ASSERT_TRUE(load()) << language;
        EXPECT_EQ(Resources::GetValue("Button.Yes"), "Yes") << language;
        EXPECT_EQ(record.Langage, "en") << language;
        EXPECT_EQ(Resources::Lang(), "en");
        // The sound manager and the counter outlive a pass: the next load adds the same sounds
        // again, and load() demands a count of exactly one.
        manager.removeAllSounds();
        completes = 0;
    }
    EXPECT_EQ(log.count("the game has no texts in the language 'zh'"), 1);
    EXPECT_EQ(log.count("assets/lang/it.xml: no such file"), 1);
    EXPECT_EQ(log.count("passwd: no such file"), 0) << "the odd code never became a path";
}

TEST_F(GlobalAssetTest, AMissingSoundIsSkippedWithOneLineAndTheSetStillCompletes) {
    // The constructor has already written the file, so it is removed before load() runs. Only this
    // sound may be lost: the other music and the texts must still arrive.
    std::filesystem::remove(dir.path() / "assets/sounds/Music_Homescreen.mp3");
    ASSERT_TRUE(load());
    EXPECT_FALSE(manager.soundIsAdded(GlobalAsset::SOUND_MUSIC_HOMESCREEN));
    EXPECT_TRUE(manager.soundIsAdded(GlobalAsset::SOUND_MUSIC));
    EXPECT_EQ(log.count("Music_Homescreen"), 1);
    EXPECT_EQ(log.count("music_homescreen"), 0) << "no second line from playing what is not there";
    EXPECT_EQ(Resources::GetValue("Button.Yes"), "Ja");
}
