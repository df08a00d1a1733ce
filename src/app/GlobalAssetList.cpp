/*
 * Turns a quality and a language into the flat list of files to load, in a fixed order: texts,
 * documents, theme, fonts, sounds. The quality decides only the theme and font folders, the
 * language only the text file and the text fonts. The names are the keys by which GlobalAsset
 * later fetches each asset, so both sides must change together.
 */
#include "app/GlobalAssetList.hpp"

#include "app/GlobalAsset.hpp"
#include "resources/Resources.hpp"

namespace tavorin::app {

namespace {

// For the stem "assets/ui/theme/low/texture" this queues texture.png and texture.xml, both named
// "texture".
void addPair(std::vector<GlobalAssetList::Entry>& entries, const std::string& stem, const std::string& name) {
    entries.push_back({stem + ".png", name});
    entries.push_back({stem + ".xml", name});
}

}  // namespace

std::vector<GlobalAssetList::Entry> GlobalAssetList::For(const AssetQuality& quality, const std::string& language) {
    std::vector<Entry> entries;
    if (resources::Resources::IsLanguage(language)) entries.push_back({"assets/lang/" + language + ".xml", "langXml"});
    // Queued for every language, so the fallback is at hand when the chosen file fails.
    entries.push_back({"assets/lang/en.xml", "langXml_Default"});
    entries.push_back({"assets/conditions/conditions.xml", "conditionsXml"});
    entries.push_back({"assets/gameservice/gameservice.xml", "gameServiceXml"});
    addPair(entries, quality.themeFolder + "texture", "texture");
    entries.push_back({quality.themeFolder + "skeleton.json", "ThemeSkeleton"});
    // Russian has its own copies of the text fonts, with Cyrillic glyphs; the digits are shared.
    const std::string textFonts = quality.fontFolder + (language == "ru" ? "ru/" : "");
    // The asset name is the bare font name, so users of a font need not know which folder it came
    // from.
    for (const char* font : {"BM_Prototype", "BM_Prototype_Bevel", "BM_Prototype_Metal", "BM_Roboto"})
        addPair(entries, textFonts + font, font);
    for (const char* font : {"BM_Digital", "BM_Digital_Blue"}) addPair(entries, quality.fontFolder + font, font);
    entries.push_back({"assets/sounds/Stage_Unlock.mp3", GlobalAsset::SOUND_STAGE_UNLOCK});
    entries.push_back({"assets/sounds/Music.mp3", GlobalAsset::SOUND_MUSIC});
    entries.push_back({"assets/sounds/Music_Homescreen.mp3", GlobalAsset::SOUND_MUSIC_HOMESCREEN});
    entries.push_back({"assets/sounds/Music_EmergencyRoom.mp3", GlobalAsset::SOUND_EMERGENCYROOM});
    return entries;
}

}  // namespace tavorin::app
