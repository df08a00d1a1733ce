/*
 * Compares text byte by byte after folding ASCII capitals.
 */
#include "utils/TextCase.hpp"

#include <algorithm>

namespace tavorin::utils {

namespace {

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetter(char a, char b) { return FoldAscii(a) == FoldAscii(b); }

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many bytes of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameLetter);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // Without this, an empty part in an empty text would count as not found.
    if (part.empty()) return true;
    return std::search(text.begin(), text.end(), part.begin(), part.end(), SameLetter) != text.end();
}

}  // namespace tavorin::utils
