/*
 * Answers questions about the machine by going down a list of sources, with a value set by an
 * override method first and a fixed default last. The overrides live in function-local statics
 * shared by the whole process. Only the kernel description is cached; density and language are
 * worked out on each call, so later changes to the settings or the window show up.
 */
#include "platform/device/Capabilities.hpp"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.hpp"
#include "platform/device/ConfigFolder.hpp"

namespace tavorin::platform::device {

namespace {
constexpr double kDesktopDpi = 72.0;

std::string kernelDescription() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release;
}
}  // namespace

std::optional<std::string>& Capabilities::osOverride() {
    static std::optional<std::string> value;
    return value;
}
std::optional<double>& Capabilities::dpiOverride() {
    static std::optional<double> value;
    return value;
}
std::optional<std::string>& Capabilities::languageOverride() {
    static std::optional<std::string> value;
    return value;
}

std::string Capabilities::os() {
    if (osOverride()) return *osOverride();
    static const std::string kernel = kernelDescription();
    return kernel;
}
void Capabilities::overrideOs(std::optional<std::string> description) { osOverride() = std::move(description); }

// Returns nothing on any failure, so that screenDpi() moves on to the window height. A missing
// file or key is normal and stays silent; a malformed one is traced.
std::optional<double> Capabilities::configuredDpi() {
    const auto file = ConfigFolder::path() / "settings.json";
    std::ifstream in(file);
    if (!in) return std::nullopt;
    // With exceptions turned off, a syntax error yields a discarded value instead of a throw.
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        core::Log::trace(file.string(), "not a JSON object; settings ignored");
        return std::nullopt;
    }
    const auto it = doc.find("screenDpi");
    if (it == doc.end()) return std::nullopt;
    if (!it->is_number() || it->get<double>() <= 0) {
        core::Log::trace(file.string() + ":screenDpi", "not a positive number; ignored");
        return std::nullopt;
    }
    return it->get<double>();
}

double Capabilities::screenDpi() {
    if (dpiOverride()) return *dpiOverride();
    if (auto configured = configuredDpi()) return *configured;
    // A window 1080 pixels high gives 1080 / 2.25 = 480 dpi.
    if (screenPixelHeight_ > 0) return screenPixelHeight_ / PHONE_SCREEN_HEIGHT_INCHES;
    return kDesktopDpi;
}
void Capabilities::overrideScreenDpi(std::optional<double> dpi) { dpiOverride() = dpi; }

std::string Capabilities::languageFromLocale(const std::string& locale) {
    // "pt_BR.UTF-8", "ru_RU", "de": the language is the leading letters. "C" and "POSIX" say nothing.
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Only two-letter codes pass: "pt_BR" gives "pt", while "C", "POSIX" and "fil_PH" give an
    // empty string.
    if (code.size() != 2) return {};
    return code;
}

std::string Capabilities::language() {
    if (languageOverride()) return *languageOverride();
    // The order in which glibc itself consults the locale variables for messages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        // A variable that names no language does not end the search: LC_ALL=C with LANG=de_DE
        // gives "de".
        const std::string code = languageFromLocale(value);
        if (!code.empty()) return code;
    }
    return "en";
}
void Capabilities::overrideLanguage(std::optional<std::string> code) { languageOverride() = std::move(code); }

}  // namespace tavorin::platform::device
