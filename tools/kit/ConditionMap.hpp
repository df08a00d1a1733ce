#pragma once

#include "kit/ConditionCatalogue.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace tavorin::tools::kit {

// Lays the conditions out for the health-conditions screen: the body map's eight clusters (each
// system's diseases in rings around its hub, a ring further out for every prerequisite of the same
// system before them), the risk factors and the recovery setbacks on honeycombs, and one icon
// drawing per condition. The result is a skeleton source to compile with the screen's own.
class ConditionMap {
public:
    explicit ConditionMap(const ConditionCatalogue& catalogue) : catalogue_(catalogue) {}

    nlohmann::ordered_json skeletonSource() const;
    // File name (without folder) to SVG text; sharedArt is the folder of the shared drawings.
    std::map<std::string, std::string> icons(const std::string& sharedArt) const;

    // Rings out from the hub: 1 for a disease without prerequisites in its own system.
    int depth(const ConditionEntry& disease) const;
    static std::string initials(const std::string& id);

private:
    nlohmann::ordered_json cluster(const std::string& system) const;
    nlohmann::ordered_json honeycomb(int type, const std::string& node) const;

    const ConditionCatalogue& catalogue_;
};

}  // namespace tavorin::tools::kit
