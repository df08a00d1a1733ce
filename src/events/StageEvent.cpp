/*
 * Moves the payload into params, which stays empty when only a type is given.
 */
#include "events/StageEvent.hpp"

#include <utility>

namespace tavorin::events {

StageEvent::StageEvent(const std::string& type, std::any param, bool bubbles)
    : Event(type, bubbles), params(std::move(param)) {}

}  // namespace tavorin::events
