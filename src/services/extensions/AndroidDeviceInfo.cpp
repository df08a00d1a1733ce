/*
 * Asks the native extension for a map of device properties, keeps it, and answers queries from
 * that copy. Until parse() has run, the copy is empty.
 */
#include "services/extensions/AndroidDeviceInfo.hpp"

#include <cmath>
#include <limits>

namespace tavorin::services::extensions {

AndroidDeviceInfo::AndroidDeviceInfo() : context_(platform::extensions::ExtensionContext::create(EXTENSION_ID)) {}

void AndroidDeviceInfo::parse() {
    properties_.clear();
    const std::any result = context_->call("getProperties", {debug_});
    // The pointer form of any_cast gives null instead of throwing when the result is empty or of
    // another type, so the map then stays cleared.
    if (const auto* props = std::any_cast<std::map<std::string, std::string>>(&result)) properties_ = *props;
}

std::string AndroidDeviceInfo::property(const std::string& key) const {
    auto it = properties_.find(key);
    return it == properties_.end() ? std::string() : it->second;
}

double AndroidDeviceInfo::osSdkVersion() const {
    const std::string level = property("ro.build.version.sdk");
    if (level.empty()) return std::numeric_limits<double>::quiet_NaN();
    try {
        return std::stod(level);
    } catch (const std::exception&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

}  // namespace tavorin::services::extensions
