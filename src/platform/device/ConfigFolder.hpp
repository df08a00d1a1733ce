#pragma once

#include <filesystem>

namespace tavorin::platform::device {

// Where the player's and the publisher's configuration files live:
// $XDG_CONFIG_HOME/tavorin, else ~/.config/tavorin.
class ConfigFolder {
public:
    static std::filesystem::path path();
};

}  // namespace tavorin::platform::device
