#pragma once

#include <string>

namespace tavorin::app {

// Platform and device-model tests on the runtime's operating-system description. Every call
// reads the description afresh, so a test that replaces it sees the new answer at once.
// A Linux desktop counts as Android and takes every Android path of the game.
class MobileVersion {
public:
    static bool Android();
    static bool IphoneIOS();
    static bool Iphone();
    static bool Ipad();
    static bool Ipad1();
    static bool Iphone3gs();
    static bool Iphone4();
    static bool IsSlowDevice();
    static bool MobileDevice();
    static std::string IphoneIOSVersion();

private:
    static std::string os();
    static bool has(const char* needle);
};

}  // namespace tavorin::app
