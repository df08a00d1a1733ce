#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/SkeletonData.hpp"

namespace tavorin::platform::animation {

// Reads our skeleton JSON (docs/skeleton-format.md). A file that breaks the format is refused
// whole: the result is null and one log line names the file and the place, such as
// "hud/skeleton.json: armatures[2].slots[0].bone: no bone "Bak"".
class SkeletonParser {
public:
    // `file` only names the source in the log line.
    static std::shared_ptr<const SkeletonData> parse(std::string_view text, const std::string& file);
    static std::shared_ptr<const SkeletonData> parseFile(const std::string& path);
    // A document already read as JSON (the asset queue's objects).
    static std::shared_ptr<const SkeletonData> fromObject(const nlohmann::json& document, const std::string& file);
};

}  // namespace tavorin::platform::animation
