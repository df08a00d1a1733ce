#pragma once

#include <filesystem>
#include <optional>

namespace tavorin::platform::device {

// The application directory: where the executable and its built assets live. TAVORIN_APP_DIR
// overrides it (tests, running from another folder).
class AppDirectory {
public:
    static std::filesystem::path path();
    static std::filesystem::path resolve(const std::filesystem::path& relative);
    static void overridePath(std::optional<std::filesystem::path> path);

private:
    static std::optional<std::filesystem::path>& overridden();
};

}  // namespace tavorin::platform::device
