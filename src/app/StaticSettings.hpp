#pragma once

#include <string>

namespace tavorin::app {

// What is fixed when the app is built. The identifiers of outside services come from the
// publisher's configuration file (ServiceSettings); every getter is computed afresh at each call.
class StaticSettings {
public:
    static std::string MORBANA_VERSION() { return "1.56"; }
    static std::string MORBANA_GOOGLEANALYTICS_APPNAME();

    static std::string MORBANA_GOOGLEANALYTICS_ID();
    static std::string MORBANA_FACEBOOK_ID();
    static std::string VUNGLE_ID();
    static std::string AMAZON_APPLICATION_KEY();
    static std::string ADMOB_PUBLISHIER_ID();
    static std::string ADMOB_BANNER_ID();
    static std::string ADMOB_INTERSTITIAL_QUORMAP_ID();
    static std::string MORBANA_IOS_APPID();
    static std::string PUSH_APPLICATION_KEY();
    static std::string PUSH_APPLICATION_SECRET();

    // The Android system level (19 for 4.4); NaN where the device-information extension has none.
    static double AndroidSdkVersion();
    // True on the few Android models whose video playback fails.
    static bool VideoNotWorking();

private:
    static std::string setting(const char* name);
};

// The logo the end-of-stage panel draws into the picture it shares.
class Sharing {
public:
    static inline const std::string LOGO_URL = "assets/sharing/logo.png";
};

}  // namespace tavorin::app
