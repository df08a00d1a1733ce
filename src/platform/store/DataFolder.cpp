/*
 * Picks the data folder from environment variables, the first usable one winning; it only builds
 * the path and neither checks nor creates the folder.
 */
#include "platform/store/DataFolder.hpp"

#include <cstdlib>

namespace tavorin::platform::store {

namespace {

std::optional<std::filesystem::path> environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next candidate gets its turn.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> DataFolder::path() {
    if (auto overridden = environment("TAVORIN_DATA_DIR")) return overridden;
    // The XDG base-directory rules ignore a relative XDG_DATA_HOME.
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "tavorin";
    if (auto home = environment("HOME")) return *home / ".local" / "share" / "tavorin";
    return std::nullopt;
}

}  // namespace tavorin::platform::store
