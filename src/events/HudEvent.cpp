/*
 * Moves the optional parameters in; params may be nullopt, so listeners must check.
 */
#include "events/HudEvent.hpp"

#include <utility>

namespace tavorin::events {

HudEvent::HudEvent(const std::string& type, std::optional<HudEventParams> param, bool bubbles)
    : Event(type, bubbles), params(std::move(param)) {}

}  // namespace tavorin::events
