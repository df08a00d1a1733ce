/*
 * Turns a file path into the name under which the base queue registers it: blanks are decoded,
 * then the extension is cut off.
 */
#include "resources/VornakAssetManager.hpp"

#include "platform/core/Log.hpp"

namespace tavorin::resources {

VornakAssetManager::VornakAssetManager(SDL_Renderer* renderer, platform::core::Loop& loop, std::string baseDirectory,
                                       float scaleFactor)
    : AssetQueue(renderer, loop, std::move(baseDirectory), scaleFactor) {}

std::string VornakAssetManager::assetName(const std::string& path) const {
    std::string name = path;
    // The search resumes just past the inserted blank, so adjacent codes are both found:
    // "a%20%20b" becomes "a", two blanks, "b".
    for (auto at = name.find("%20"); at != std::string::npos; at = name.find("%20", at + 1)) name.replace(at, 3, " ");
    const auto dot = name.rfind('.');
    name = dot == std::string::npos ? std::string() : name.substr(0, dot);
    if (name.empty())
        platform::core::Log::trace("resources/VornakAssetManager.cpp",
                                   "Could not extract name from String '" + path + "'");
    return name;
}

}  // namespace tavorin::resources
