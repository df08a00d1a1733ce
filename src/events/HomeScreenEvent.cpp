/*
 * Takes the payload by value and moves it in; an empty std::any means none.
 */
#include "events/HomeScreenEvent.hpp"

#include <utility>

namespace tavorin::events {

HomeScreenEvent::HomeScreenEvent(const std::string& type, std::any param, bool clicked, bool bubbles)
    : Event(type, bubbles), params(std::move(param)), clicked(clicked) {}

}  // namespace tavorin::events
