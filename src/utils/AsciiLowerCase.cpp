/*
 * Lowers letters in its own copy by plain arithmetic, independent of the locale.
 */
#include "utils/AsciiLowerCase.hpp"

namespace tavorin::utils {

std::string AsciiLowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace tavorin::utils
