/*
 * Reads a JSON file of named strings into a map and serves lookups from one shared object. The
 * file is read on first use and again on Reload; any failure to read or parse leaves the map empty
 * instead of stopping the program.
 */
#include "app/ServiceSettings.hpp"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.hpp"
#include "platform/device/ConfigFolder.hpp"

namespace tavorin::app {

using platform::core::Log;

std::filesystem::path ServiceSettings::defaultPath() {
    // A variable that is set but empty counts as not set.
    if (const char* file = std::getenv("TAVORIN_SERVICES_FILE"); file != nullptr && *file != '\0') return file;
    return platform::device::ConfigFolder::path() / "services.json";
}

ServiceSettings& ServiceSettings::shared() {
    static ServiceSettings settings(defaultPath());
    return settings;
}

const ServiceSettings& ServiceSettings::instance() { return shared(); }

// Replaces the whole map, so names from the earlier file don't linger, even if the new file is
// unreadable. References from instance() stay valid and show the new values.
void ServiceSettings::Reload(const std::filesystem::path& file) { shared() = ServiceSettings(file); }

ServiceSettings::ServiceSettings(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return;  // an unregistered build: every service stays without identifiers
    const std::string where = file.string();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        Log::trace(where + ":byte " + std::to_string(e.byte), "not valid JSON; service identifiers left empty");
        return;
    }
    if (!doc.is_object()) {
        Log::trace(where, "expected a JSON object of strings; service identifiers left empty");
        return;
    }
    // Entries are judged one by one: a number or nested object is skipped while the strings around
    // it are kept.
    for (const auto& [name, value] : doc.items()) {
        if (value.is_string())
            values_[name] = value.get<std::string>();
        else
            Log::trace(where + ":" + name, "not a string; ignored");
    }
}

// A missing name and one stored as empty text look the same here; has() tells them apart.
std::string ServiceSettings::get(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? std::string() : it->second;
}

}  // namespace tavorin::app
