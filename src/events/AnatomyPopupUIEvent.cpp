/*
 * Stores the view pointer as given; the event neither owns nor deletes the view.
 */
#include "events/AnatomyPopupUIEvent.hpp"

namespace tavorin::events {

AnatomyPopupUIEvent::AnatomyPopupUIEvent(const std::string& type, interfaces::anatomypopupui::AnatomyPopupUI* param, bool bubbles)
    : Event(type, bubbles), params(param) {}

}  // namespace tavorin::events
