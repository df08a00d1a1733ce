/*
 * Answers each platform question by searching the lower-cased operating-system text for a
 * fragment. Nothing is cached, and the tests are independent, so several can be true for one text.
 */
#include "app/MobileVersion.hpp"

#include <algorithm>
#include <cctype>

#include "platform/device/Capabilities.hpp"

namespace tavorin::app {

std::string MobileVersion::os() {
    std::string s = platform::device::Capabilities::os();
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool MobileVersion::has(const char* needle) { return os().find(needle) != std::string::npos; }

bool MobileVersion::Android() { return has("android") || has("linux"); }
bool MobileVersion::IphoneIOS() { return has("iphone"); }
bool MobileVersion::Iphone() { return has("iphone") && !has("ipad"); }
bool MobileVersion::Ipad() { return has("ipad"); }
bool MobileVersion::Ipad1() { return has("ipad1"); }
bool MobileVersion::Iphone3gs() { return has("iphone2") || has("iphone1"); }
bool MobileVersion::Iphone4() { return has("iphone3"); }
bool MobileVersion::IsSlowDevice() { return Ipad1() || Iphone3gs() || Iphone4(); }
// A text with "ipad" but none of "iphone", "android" or "linux" is not a mobile device here.
bool MobileVersion::MobileDevice() { return Android() || IphoneIOS(); }

// For "iphone os 5.1 iphone3,1" the result is "5.1". Without a following space find gives npos,
// and substr then runs to the end of the text. Without the marker the result is empty.
std::string MobileVersion::IphoneIOSVersion() {
    static constexpr std::string_view marker = "iphone os ";
    const std::string s = os();
    const auto at = s.find(marker);
    if (at == std::string::npos) return {};
    const auto start = at + marker.size();
    return s.substr(start, s.find(' ', start) - start);
}

}  // namespace tavorin::app
