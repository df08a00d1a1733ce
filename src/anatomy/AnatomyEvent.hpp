#pragma once

#include <optional>
#include <string>
#include <utility>

#include "anatomy/AnatomyParams.hpp"
#include "platform/core/Event.hpp"

namespace tavorin::anatomy {

// The body's events: beats, condition updates and the end-of-stage sequences' completion.
class AnatomyEvent : public platform::core::Event {
public:
    static inline const std::string HEALTHCONDITION_UPDATE = "healthcondition_update";
    static inline const std::string HEALTHCONDITION_COMPLETED = "healthcondition_completed";
    static inline const std::string SYSTEM_RATE_UPDATE = "system_rate_update";
    static inline const std::string SYSTEMRECOVERY_COMPLETED = "systemrecovery_completed";
    // Both end-of-stage sequences report their end with the same string.
    static inline const std::string SYSTEMDEAD_COMPLETED = "systemrecovery_completed";

    explicit AnatomyEvent(const std::string& type, std::optional<AnatomyParams> params = std::nullopt)
        : Event(type), params(std::move(params)) {}

    std::optional<AnatomyParams> params;
};

}  // namespace tavorin::anatomy
