#pragma once

#include <string>

namespace tavorin::utils {

// Codes and ids are plain ASCII: only A to Z are lowered, every other byte stays as it is.
std::string AsciiLowerCase(std::string text);

}  // namespace tavorin::utils
