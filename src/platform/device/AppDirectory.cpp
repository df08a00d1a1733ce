/*
 * Finds the application directory by trying the path set in code, then a non-empty
 * TAVORIN_APP_DIR, then SDL's base path or, failing that, the current directory.
 */
#include "platform/device/AppDirectory.hpp"

#include <SDL.h>

#include <cstdlib>

namespace tavorin::platform::device {

std::optional<std::filesystem::path>& AppDirectory::overridden() {
    static std::optional<std::filesystem::path> value;
    return value;
}

void AppDirectory::overridePath(std::optional<std::filesystem::path> path) { overridden() = std::move(path); }

std::filesystem::path AppDirectory::path() {
    if (overridden()) return *overridden();
    if (const char* env = std::getenv("TAVORIN_APP_DIR"); env != nullptr && *env != '\0') return env;
    // Only this fallback is cached; the override and the environment are read on every call.
    static const std::filesystem::path base = [] {
        char* raw = SDL_GetBasePath();
        std::filesystem::path p = raw != nullptr ? std::filesystem::path(raw) : std::filesystem::current_path();
        SDL_free(raw);
        return p;
    }();
    return base;
}

// An absolute argument replaces the base, as path's operator/ does.
std::filesystem::path AppDirectory::resolve(const std::filesystem::path& relative) { return path() / relative; }

}  // namespace tavorin::platform::device
