#pragma once

#include <filesystem>
#include <optional>

namespace tavorin::platform::store {

// Where the user's data lives: TAVORIN_DATA_DIR when set (tests, portable installs), else
// $XDG_DATA_HOME/tavorin, else ~/.local/share/tavorin. nullopt when none of them can be known.
class DataFolder {
public:
    static std::optional<std::filesystem::path> path();
};

}  // namespace tavorin::platform::store
