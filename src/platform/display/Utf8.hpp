#pragma once

#include <string>
#include <string_view>

namespace tavorin::platform::display {

// Texts arrive as UTF-8 (language files, player names); glyphs are looked up by code point.
class Utf8 {
public:
    // Malformed, overlong or truncated sequences become U+FFFD, one per bad byte, so a
    // broken text shows where it broke instead of vanishing.
    static std::u32string decode(std::string_view text);
};

}  // namespace tavorin::platform::display
