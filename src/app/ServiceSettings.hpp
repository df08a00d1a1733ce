#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tavorin::app {

// The identifiers and keys of the outside services a build is registered with. They belong to
// whoever publishes the build, so they live in a configuration file, not in the code:
//   $TAVORIN_SERVICES_FILE, else $XDG_CONFIG_HOME/tavorin/services.json, else
//   ~/.config/tavorin/services.json
// a JSON object of strings named like the StaticSettings members (with _ANDROID / _IOS where a
// member has one value per platform). A missing name reads as the empty text. Values are never
// logged: a bad file is reported by its name and the place of the fault only.
class ServiceSettings {
public:
    static const ServiceSettings& instance();
    // Reads the settings again, from another file where given (tests, a changed file).
    static void Reload(const std::filesystem::path& file = defaultPath());
    static std::filesystem::path defaultPath();

    explicit ServiceSettings(const std::filesystem::path& file);
    ServiceSettings() = default;

    std::string get(const std::string& name) const;
    bool has(const std::string& name) const { return values_.count(name) != 0; }

private:
    static ServiceSettings& shared();
    std::map<std::string, std::string> values_;
};

}  // namespace tavorin::app
