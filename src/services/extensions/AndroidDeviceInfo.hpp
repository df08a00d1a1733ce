#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/extensions/ExtensionContext.hpp"

namespace tavorin::services::extensions {

// Reads the Android device's system properties through its native extension. Where the
// extension is unsupported (the desktop) there are no properties: text properties read empty
// and the system level reads NaN.
class AndroidDeviceInfo {
public:
    static inline const std::string EXTENSION_ID = "android.deviceinfo";

    AndroidDeviceInfo();
    void setDebug(bool debug) { debug_ = debug; }
    void parse();

    double osSdkVersion() const;
    std::string productName() const { return property("ro.product.name"); }
    std::string productModel() const { return property("ro.product.model"); }
    bool isSupported() const { return context_->isSupported(); }

private:
    std::string property(const std::string& key) const;

    std::unique_ptr<platform::extensions::ExtensionContext> context_;
    std::map<std::string, std::string> properties_;
    bool debug_ = true;
};

}  // namespace tavorin::services::extensions
