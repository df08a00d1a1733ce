#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.hpp"

namespace tavorin::events {

// A message popup's button press. Listeners compare buttonClicked with the localised labels.
class StageMessageEvent : public platform::core::Event {
public:
    static inline const std::string BUTTON_CLICKED = "button_clicked";

    explicit StageMessageEvent(const std::string& type, std::optional<std::string> buttonClicked = std::nullopt,
                               bool bubbles = false);

    std::optional<std::string> buttonClicked;
};

}  // namespace tavorin::events
