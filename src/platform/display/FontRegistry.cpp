/*
 * Maps names to shared fonts in one process-wide table. A font obtained from get stays alive for
 * as long as its holder keeps the pointer, even after its name is removed or replaced.
 */
#include "platform/display/FontRegistry.hpp"

#include <map>

#include "platform/display/BitmapFont.hpp"

namespace tavorin::platform::display {

namespace {

std::map<std::string, std::shared_ptr<BitmapFont>>& fonts() {
    // Created on first use, so it is ready even for calls made during static initialisation.
    static std::map<std::string, std::shared_ptr<BitmapFont>> registry;
    return registry;
}

}  // namespace

void FontRegistry::add(const std::string& name, std::shared_ptr<BitmapFont> font) {
    if (font) fonts()[name] = std::move(font);
}

void FontRegistry::remove(const std::string& name, const BitmapFont* only) {
    const auto it = fonts().find(name);
    if (it != fonts().end() && (only == nullptr || it->second.get() == only)) fonts().erase(it);
}

std::shared_ptr<BitmapFont> FontRegistry::get(const std::string& name) {
    const auto it = fonts().find(name);
    return it == fonts().end() ? nullptr : it->second;
}

}  // namespace tavorin::platform::display
