#pragma once

#include <any>
#include <string>

#include "platform/core/Event.hpp"

namespace tavorin::events {

// The stage's loading and leaving. From the loader params holds the loaded stage assets; a
// "stage_finish" carries where to go next as a std::string ("Retry", "ChooseLevel", "StartGame")
// or nothing.
class StageEvent : public platform::core::Event {
public:
    static inline const std::string STAGE_LOADED = "stage_loaded";
    static inline const std::string STAGE_FINISH = "stage_finish";

    explicit StageEvent(const std::string& type, std::any param = {}, bool bubbles = false);

    std::any params;
};

}  // namespace tavorin::events
