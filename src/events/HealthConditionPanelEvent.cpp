/*
 * Moves the payload into params; readers must any_cast to the exact type stored.
 */
#include "events/HealthConditionPanelEvent.hpp"

#include <utility>

namespace tavorin::events {

HealthConditionPanelEvent::HealthConditionPanelEvent(const std::string& type, std::any param, bool bubbles)
    : Event(type, bubbles), params(std::move(param)) {}

}  // namespace tavorin::events
