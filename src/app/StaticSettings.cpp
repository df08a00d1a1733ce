/*
 * Answers questions about the build and the device: service identifiers are looked up by key in
 * ServiceSettings, some keys and names depend on the platform MobileVersion reports, and Android
 * facts come from the device-information extension. Nothing is cached here, so each getter repeats
 * its lookup or its parse.
 */
#include "app/StaticSettings.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/MobileVersion.hpp"
#include "app/ServiceSettings.hpp"
#include "services/extensions/AndroidDeviceInfo.hpp"

namespace tavorin::app {

namespace {
std::string lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

std::string StaticSettings::setting(const char* name) { return ServiceSettings::instance().get(name); }

std::string StaticSettings::MORBANA_GOOGLEANALYTICS_APPNAME() {
    if (MobileVersion::Android()) return "Morbana - Android";
    if (MobileVersion::IphoneIOS()) return "Morbana - iOS";
    return "Morbana - Unknown";
}

std::string StaticSettings::MORBANA_GOOGLEANALYTICS_ID() { return setting("MORBANA_GOOGLEANALYTICS_ID"); }
std::string StaticSettings::MORBANA_FACEBOOK_ID() { return setting("MORBANA_FACEBOOK_ID"); }
std::string StaticSettings::VUNGLE_ID() { return setting("VUNGLE_ID"); }
std::string StaticSettings::ADMOB_PUBLISHIER_ID() { return setting("ADMOB_PUBLISHIER_ID"); }
std::string StaticSettings::ADMOB_INTERSTITIAL_QUORMAP_ID() { return setting("ADMOB_INTERSTITIAL_QUORMAP_ID"); }
std::string StaticSettings::MORBANA_IOS_APPID() { return setting("MORBANA_IOS_APPID"); }
std::string StaticSettings::PUSH_APPLICATION_KEY() { return setting("PUSH_APPLICATION_KEY"); }
std::string StaticSettings::PUSH_APPLICATION_SECRET() { return setting("PUSH_APPLICATION_SECRET"); }

std::string StaticSettings::AMAZON_APPLICATION_KEY() {
    return setting(MobileVersion::Android() ? "AMAZON_APPLICATION_KEY_ANDROID" : "AMAZON_APPLICATION_KEY_IOS");
}

std::string StaticSettings::ADMOB_BANNER_ID() {
    // Android is asked first and wins if both tests hold. A platform that is neither gets the
    // Android banner, whereas AMAZON_APPLICATION_KEY falls back to the iOS key.
    const bool ios = !MobileVersion::Android() && MobileVersion::IphoneIOS();
    return setting(ios ? "ADMOB_BANNER_ID_IOS" : "ADMOB_BANNER_ID_ANDROID");
}

double StaticSettings::AndroidSdkVersion() {
    services::extensions::AndroidDeviceInfo info;
    info.setDebug(false);
    // The values are read only after parse has run.
    info.parse();
    return info.osSdkVersion();
}

bool StaticSettings::VideoNotWorking() {
    // Other platforms leave here, before the Android extension is touched.
    if (!MobileVersion::Android()) return false;
    services::extensions::AndroidDeviceInfo info;
    info.setDebug(false);
    info.parse();
    const std::string name = lower(info.productName());
    const std::string model = lower(info.productModel());
    static const std::array<const char*, 4> models{"hw_w910", "ST18i", "ST15i", "ST17i"};
    return std::any_of(models.begin(), models.end(), [&](const char* m) {
        // Both sides are lowered and compared whole, so "ST18I" matches "ST18i" but a longer name
        // that merely contains it does not. A match on either the product name or the model is
        // enough.
        const std::string wanted = lower(m);
        return name == wanted || model == wanted;
    });
}

}  // namespace tavorin::app
