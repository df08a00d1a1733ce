/*
 * Passes type and bubbling to Event and keeps the popup pointer without owning it.
 */
#include "events/AnatomyPopupEvent.hpp"

namespace tavorin::events {

AnatomyPopupEvent::AnatomyPopupEvent(const std::string& type, anatomy::SystemPopup* param, bool clicked, bool bubbles)
    : Event(type, bubbles), params(param), clicked(clicked) {}

}  // namespace tavorin::events
