/*
 * Works out the path without creating the folder; when HOME is needed but not set, the result is
 * .config/tavorin under the current directory.
 */
#include "platform/device/ConfigFolder.hpp"

#include <cstdlib>

namespace tavorin::platform::device {

std::filesystem::path ConfigFolder::path() {
    // The XDG rules ignore a relative value.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/')
        return std::filesystem::path(xdg) / "tavorin";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".config" / "tavorin";
}

}  // namespace tavorin::platform::device
