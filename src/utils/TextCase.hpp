#pragma once

#include <string_view>

namespace tavorin::utils {

// Condition ids and system names are compared without regard to case. They are plain ASCII, so
// only A to Z fold; any other byte (an accented letter in UTF-8 included) must match exactly.

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

}  // namespace tavorin::utils
