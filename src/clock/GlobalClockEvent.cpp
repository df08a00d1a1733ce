#include "clock/GlobalClockEvent.hpp"

#include <utility>

namespace tavorin::clock {

GlobalClockEvent::GlobalClockEvent(const std::string& type, std::any params, bool bubbles)
    : Event(type, bubbles), params(std::move(params)) {}

std::string GlobalClockEvent::ToString() const {
    // At the target unless it is being heard further up a bubbling chain.
    const int phase = currentTarget() != nullptr && currentTarget() != target() ? 3 : 2;
    return "[GlobalClockEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=false eventPhase=" + std::to_string(phase) + "]";
}

}  // namespace tavorin::clock
