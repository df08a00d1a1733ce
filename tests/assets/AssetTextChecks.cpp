/*
 * Reads a text file, decodes it strictly from UTF-8 and finds the first character the fonts cannot
 * draw. The functions keep no state and form a chain: ReadFile gives bytes, DecodeUtf8 code
 * points, FirstMissingGlyph the report.
 */
#include "assets/AssetTextChecks.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace tavorin::tests::assets {

std::optional<std::string> AssetTextChecks::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    // An empty file inserts nothing and gives an empty string, not nullopt.
    bytes << in.rdbuf();
    return bytes.str();
}

std::optional<std::u32string> AssetTextChecks::DecodeUtf8(std::string_view bytes) {
    std::u32string out;
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + extra >= bytes.size() && extra > 0) return std::nullopt;  // cut short
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            // Each following byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (next & 0x3F);
        }
        // The minimum rejects overlong forms: C0 AF decodes to 0x2F, below 0x80.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

bool AssetTextChecks::IsBakedGlyph(char32_t c, bool cyrillicFonts) {
    // Control characters are not baked, so line breaks must be removed before the check.
    if (c >= 0x20 && c < 0x7F) return true;
    if (c >= 0xA0 && c <= 0x17F) return true;
    return cyrillicFonts && c >= 0x400 && c <= 0x4FF;
}

std::string AssetTextChecks::FirstMissingGlyph(const std::u32string& text, bool cyrillicFonts) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsBakedGlyph(text[i], cyrillicFonts)) continue;
        char buffer[48];
        // The position counts code points, not bytes.
        std::snprintf(buffer, sizeof buffer, "U+%04X at %zu", static_cast<unsigned>(text[i]), i);
        return buffer;
    }
    return "";
}

}  // namespace tavorin::tests::assets
