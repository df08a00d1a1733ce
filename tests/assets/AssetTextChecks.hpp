#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavorin::tests::assets {

// Checks shared by the tests of the authored text assets (language files, subtitles).
class AssetTextChecks {
public:
    static constexpr std::array<std::string_view, 7> LanguageCodes{"de", "en", "es", "fr", "it", "pt", "ru"};

    // The whole file as bytes; nullopt when it cannot be read.
    static std::optional<std::string> ReadFile(const std::string& path);

    // Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF); nullopt when invalid.
    static std::optional<std::u32string> DecodeUtf8(std::string_view bytes);

    // The bitmap fonts are baked with printable ASCII, Latin-1, Latin Extended-A and, for the
    // Russian copies only, Cyrillic: any other character would be drawn as nothing.
    static bool IsBakedGlyph(char32_t c, bool cyrillicFonts);

    // The first character that the fonts of that language do not have, as "U+XXXX at N", or "".
    static std::string FirstMissingGlyph(const std::u32string& text, bool cyrillicFonts);
};

}  // namespace tavorin::tests::assets
