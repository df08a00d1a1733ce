#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}
namespace tavorin::settings {
struct GameSettings;
}

namespace tavorin::resources {

// The texts of the player's language, by resource name, from the one language file loaded at
// start-up. A name the file lacks reads as the empty text. Texts come back as the file holds
// them: "{0}", "{1}" and the two characters backslash and "n" are for the caller to fill in.
class Resources {
public:
    // The languages the game has files for, by lower-case code ("assets/lang/<code>.xml").
    static constexpr std::array<std::string_view, 7> LANGUAGES = {"de", "en", "es", "fr", "it", "pt", "ru"};
    static bool IsLanguage(std::string_view code);

    // Makes the document the source of every text; `source` names it in log lines. A name
    // that the file holds more than once has no usable text and is logged here, once.
    static void Init(const pugi::xml_document& languageXml, const std::string& source);
    static std::string GetValue(const std::string& resName);

    // The language code of the player's settings record, which the root hands over and which
    // must outlive every call (the root replaces the record's contents, never the record).
    static void UseSettings(settings::GameSettings* settings);
    static std::string Lang();
    static void SetLang(const std::string& code);

private:
    struct State {
        std::optional<std::map<std::string, std::string, std::less<>>> texts;
        settings::GameSettings* settings = nullptr;
    };
    static State& state();
};

}  // namespace tavorin::resources
