#pragma once

#include <optional>
#include <string>

namespace tavorin::platform::device {

// What the runtime tells about the machine. The operating-system description can be replaced
// by a test (and restored with std::nullopt) so that every platform branch can be exercised here.
class Capabilities {
public:
    // For example "Linux 6.1.0-18-amd64". Computed once from the kernel unless overridden.
    static std::string os();
    static void overrideOs(std::optional<std::string> description);

    // Dots per inch the runtime reports. A desktop monitor's own density would make the interface
    // tiny in a large window and huge in a small one, so the desktop reports the density of a phone
    // whose screen is as many pixels high as the window: the interface then has the proportions
    // it was drawn for. The player may set another in settings.json ("screenDpi") of the
    // configuration folder; with no window known yet it is the 72 dpi of a desktop runtime.
    static double screenDpi();
    static void overrideScreenDpi(std::optional<double> dpi);
    // The runtime tells the drawable height in pixels whenever it changes.
    static void setScreenPixelHeight(int pixels) { screenPixelHeight_ = pixels; }
    // A landscape phone of 720 pixels at 320 dpi: 2.25 inches high.
    static constexpr double PHONE_SCREEN_HEIGHT_INCHES = 2.25;

    // The user's language as a lower-case two-letter code ("en" when nothing is set).
    static std::string language();
    static void overrideLanguage(std::optional<std::string> code);
    static std::string languageFromLocale(const std::string& locale);

private:
    static std::optional<double> configuredDpi();
    static inline int screenPixelHeight_ = 0;
    static std::optional<std::string>& osOverride();
    static std::optional<double>& dpiOverride();
    static std::optional<std::string>& languageOverride();
};

}  // namespace tavorin::platform::device
