/*
 * Checks the choice between the high and the low asset set, and the list of global files queued
 * for it. Choose turns the content scale and the GPU profile into a theme scale and folders; For
 * combines these with a language code into paths and names in loading order. The list tests
 * therefore start from a chosen quality.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/AssetQuality.hpp"
#include "app/GlobalAssetList.hpp"

using namespace tavorin::app;
using Profile = AssetQuality::GpuProfile;

TEST(AssetQualityTest, TheLowSetServesScreensUpTo800PixelsHighAndWeakGpus) {
    struct Row {
        const char* screen;
        double contentScale;
        Profile profile;
        bool hd;
    };
    // The scale is the screen height over 400: 640 / 400 = 1.6 and 1080 / 400 = 2.7. The limit of
    // 800 is thus 2.0, which still gets the low set, while 2.0025 stands for 801.
    const std::vector<Row> rows = {
        {"960 x 640", 1.6, Profile::Standard, false},
        {"1280 x 720", 1.8, Profile::Standard, false},
        {"exactly 800 high", 2.0, Profile::Standard, false},
        {"just above 800", 2.0025, Profile::Standard, true},
        {"1920 x 1080", 2.7, Profile::Standard, true},
        {"1920 x 1080, baseline GPU", 2.7, Profile::Baseline, false},
        {"1920 x 1080, constrained baseline GPU", 2.7, Profile::BaselineConstrained, false},
        {"2048 x 1536", 3.84, Profile::Standard, true},
        {"no factor known", std::numeric_limits<double>::quiet_NaN(), Profile::Standard, false},
    };
    for (const Row& row : rows) {
        // Comparisons such as above or at most are false for NaN. An unknown scale therefore gets
        // the low set only if the code asks whether the scale is above the limit; asking whether
        // it is at most the limit would give it the high set.
        const AssetQuality q = AssetQuality::Choose(row.contentScale, row.profile);
        EXPECT_EQ(q.IsHD, row.hd) << row.screen;
        EXPECT_EQ(q.ThemeScaleFactor, row.hd ? 0.8 : 0.65) << row.screen;
        EXPECT_EQ(q.themeFolder, row.hd ? "assets/ui/theme/" : "assets/ui/theme/low/") << row.screen;
        EXPECT_EQ(q.fontFolder, row.hd ? "assets/ui/fonts/2x/" : "assets/ui/fonts/1x/") << row.screen;
    }
    EXPECT_EQ(AssetQuality::ProfileOf(true), Profile::Standard);
    // A scale of 2.7 alone would qualify for the high set, so the profile for false must be one of
    // the weak ones.
    EXPECT_FALSE(AssetQuality::Choose(2.7, AssetQuality::ProfileOf(false)).IsHD) << "the software renderer";
}

TEST(GlobalAssetListTest, QueuesTheGlobalSetInItsOrderWithTheQualitysFolders) {
    const auto entries = GlobalAssetList::For(AssetQuality::Choose(2.7, Profile::Standard), "de");
    // The whole list is compared, order included. An image and its XML share one name, so a name
    // alone does not identify an entry.
    const std::vector<GlobalAssetList::Entry> expected = {
        {"assets/lang/de.xml", "langXml"},
        {"assets/lang/en.xml", "langXml_Default"},
        {"assets/conditions/conditions.xml", "conditionsXml"},
        {"assets/gameservice/gameservice.xml", "gameServiceXml"},
        {"assets/ui/theme/texture.png", "texture"},
        {"assets/ui/theme/texture.xml", "texture"},
        {"assets/ui/theme/skeleton.json", "ThemeSkeleton"},
        {"assets/ui/fonts/2x/BM_Prototype.png", "BM_Prototype"},
        {"assets/ui/fonts/2x/BM_Prototype.xml", "BM_Prototype"},
        {"assets/ui/fonts/2x/BM_Prototype_Bevel.png", "BM_Prototype_Bevel"},
        {"assets/ui/fonts/2x/BM_Prototype_Bevel.xml", "BM_Prototype_Bevel"},
        {"assets/ui/fonts/2x/BM_Prototype_Metal.png", "BM_Prototype_Metal"},
        {"assets/ui/fonts/2x/BM_Prototype_Metal.xml", "BM_Prototype_Metal"},
        {"assets/ui/fonts/2x/BM_Roboto.png", "BM_Roboto"},
        {"assets/ui/fonts/2x/BM_Roboto.xml", "BM_Roboto"},
        {"assets/ui/fonts/2x/BM_Digital.png", "BM_Digital"},
        {"assets/ui/fonts/2x/BM_Digital.xml", "BM_Digital"},
        {"assets/ui/fonts/2x/BM_Digital_Blue.png", "BM_Digital_Blue"},
        {"assets/ui/fonts/2x/BM_Digital_Blue.xml", "BM_Digital_Blue"},
        {"assets/sounds/Stage_Unlock.mp3", "stage_unlock"},
        {"assets/sounds/Music.mp3", "music"},
        {"assets/sounds/Music_Homescreen.mp3", "music_homescreen"},
        {"assets/sounds/Music_EmergencyRoom.mp3", "emergencyroom"},
    };
    EXPECT_EQ(entries, expected);
}

TEST(GlobalAssetListTest, TheLanguageChoosesItsFileAndRussianItsOwnTextFonts) {
    const AssetQuality low = AssetQuality::Choose(1.8, Profile::Standard);
    // Returns the first entry of that name, which for a font is the png queued ahead of its XML,
    // or an empty string if there is none.
    const auto pathOf = [](const std::vector<GlobalAssetList::Entry>& entries, const std::string& name) {
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.name == name; });
        return it == entries.end() ? std::string() : it->path;
    };
    struct Row {
        const char* language;
        const char* languageFile;  // empty: none queued, English takes over
        const char* textFont;
    };
    for (const Row& row : {Row{"en", "assets/lang/en.xml", "assets/ui/fonts/1x/BM_Roboto.png"},
                           Row{"ru", "assets/lang/ru.xml", "assets/ui/fonts/1x/ru/BM_Roboto.png"},
                           Row{"pt", "assets/lang/pt.xml", "assets/ui/fonts/1x/BM_Roboto.png"},
                           Row{"zh", "", "assets/ui/fonts/1x/BM_Roboto.png"},
                           Row{"../../../etc/passwd", "", "assets/ui/fonts/1x/BM_Roboto.png"},
                           Row{"ru/../..", "", "assets/ui/fonts/1x/BM_Roboto.png"}}) {
        // The code has to match a known language as a whole: ru/../.. begins with ru but gets
        // neither the Russian file nor the Russian fonts.
        const auto entries = GlobalAssetList::For(low, row.language);
        EXPECT_EQ(pathOf(entries, "langXml"), row.languageFile) << row.language;
        EXPECT_EQ(pathOf(entries, "BM_Roboto"), row.textFont) << row.language;
        EXPECT_EQ(pathOf(entries, "BM_Digital"), "assets/ui/fonts/1x/BM_Digital.png") << "shared by every language";
        // Checked on the full list, so no part of an unmatched code may end up in a path.
        for (const auto& e : entries) EXPECT_EQ(e.path.find(".."), std::string::npos) << e.path;
    }
}
