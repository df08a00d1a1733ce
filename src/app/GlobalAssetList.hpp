#pragma once

#include <string>
#include <vector>

#include "app/AssetQuality.hpp"

namespace tavorin::app {

// What the global asset load queues, in order, for one quality and language. A pair of an
// image and its description shares one name.
class GlobalAssetList {
public:
    struct Entry {
        std::string path;
        std::string name;
        bool operator==(const Entry&) const = default;
    };

    // `language` lower case. A code the game has no file for queues no language file (the
    // load then falls back on English): it never becomes part of a path.
    static std::vector<Entry> For(const AssetQuality& quality, const std::string& language);
};

}  // namespace tavorin::app
