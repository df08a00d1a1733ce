#pragma once

#include <optional>
#include <string>

namespace tavorin::platform::core {

class Files {
public:
    // The whole file as bytes, or nothing when it can't be opened; the caller logs what that
    // means for it.
    static std::optional<std::string> read(const std::string& path);
};

}  // namespace tavorin::platform::core
