#pragma once

#include <string>

namespace tavorin::interfaces::healthconditionsui {

// The kinds of node on the health-conditions screen.
struct HealthConditionNodeType {
    static inline const std::string QUORMAP_EXTERNAL = "quormap_external";
    // The hub of a system's cluster on the body map; it has no condition.
    static inline const std::string QUORMAP_SYSTEM = "quormap_system";
    // A disease on the body map.
    static inline const std::string QUORMAP_STANDARD = "quormap_standard";
    static inline const std::string RISKFACTORS = "riskfactors";
    static inline const std::string RECOVERY = "recovery";
};

}  // namespace tavorin::interfaces::healthconditionsui
