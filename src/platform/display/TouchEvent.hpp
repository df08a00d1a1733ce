#pragma once

#include <optional>
#include <vector>

#include "platform/core/Event.hpp"
#include "platform/display/Touch.hpp"

namespace tavorin::platform::display {

// "touch": bubbles from the touched object up through its parents. It carries every touch
// active at that moment; the one that changed has its phase, the others are Stationary.
class TouchEvent : public core::Event {
public:
    static constexpr const char* kType = "touch";

    explicit TouchEvent(std::vector<Touch> touches) : core::Event(kType, true), touches_(std::move(touches)) {}

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch on `target` (or inside it), optionally only in `phase`; nullptr if none.
    const Touch* getTouch(const DisplayObject& target, std::optional<TouchPhase> phase = std::nullopt) const;
    std::vector<const Touch*> getTouches(const DisplayObject& target, std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject& target) const { return getTouch(target) != nullptr; }

private:
    std::vector<Touch> touches_;
};

}  // namespace tavorin::platform::display
