/*
 * Reads a file whole, in binary mode so that line endings stay untranslated; an empty file gives
 * an empty string.
 */
#include "platform/core/Files.hpp"

#include <fstream>
#include <sstream>

namespace tavorin::platform::core {

std::optional<std::string> Files::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

}  // namespace tavorin::platform::core
