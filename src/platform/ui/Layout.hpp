#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "platform/ui/Size.hpp"

namespace tavorin::platform::display {
class DisplayObject;
}

namespace tavorin::platform::ui {

// The box a layout arranges its items in: an explicit size where the owner fixed one (NaN
// where the box grows with its content), within a minimum and a maximum.
struct LayoutBounds {
    float explicitWidth = std::numeric_limits<float>::quiet_NaN();
    float explicitHeight = std::numeric_limits<float>::quiet_NaN();
    float minWidth = 0;
    float minHeight = 0;
    float maxWidth = std::numeric_limits<float>::infinity();
    float maxHeight = std::numeric_limits<float>::infinity();
};

// Places the items of a container. Dispatches "change" when one of its settings changes, so
// the containers that use it lay themselves out again.
class Layout : public core::EventDispatcher {
public:
    static inline const std::string CHANGE = "change";

    // Positions (and, where the layout stretches them, sizes) the items; returns the box size.
    virtual Size layout(const std::vector<display::DisplayObject*>& items, const LayoutBounds& bounds) = 0;

protected:
    void changed() { dispatchEventWith(CHANGE); }
};

}  // namespace tavorin::platform::ui
