/*
 * Keeps the pressed button's label; nullopt means none was given, unlike an empty label.
 */
#include "events/StageMessageEvent.hpp"

#include <utility>

namespace tavorin::events {

StageMessageEvent::StageMessageEvent(const std::string& type, std::optional<std::string> buttonClicked, bool bubbles)
    : Event(type, bubbles), buttonClicked(std::move(buttonClicked)) {}

}  // namespace tavorin::events
