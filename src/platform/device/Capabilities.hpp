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

    // Dots per inch the runtime reports. Desktop monitors report the 72 dpi of a desktop runtime
    // (the toolkit chooses its own density from that); a test or a setting may override it.
    static double screenDpi();
    static void overrideScreenDpi(std::optional<double> dpi);

    // The user's language as a lower-case two-letter code ("en" when nothing is set).
    static std::string language();
    static void overrideLanguage(std::optional<std::string> code);
    static std::string languageFromLocale(const std::string& locale);

private:
    static std::optional<std::string>& osOverride();
    static std::optional<double>& dpiOverride();
    static std::optional<std::string>& languageOverride();
};

}  // namespace tavorin::platform::device
