#pragma once

#include <memory>
#include <optional>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Point.hpp"
#include "utils/ItemGlow.hpp"

namespace tavorin::platform::display {
class DisplayObjectContainer;
}

namespace tavorin::utils {

// An item lifted above everything to glow, with where it came from (and its companion drawn
// over it, if any), so that it can be put back exactly.
struct UtilOverItem {
    UtilOverItem(std::shared_ptr<platform::display::DisplayObject> item,
                 std::shared_ptr<platform::display::DisplayObject> overItem)
        : displayObject(std::move(item)), overDisplayObject(std::move(overItem)) {}

    platform::display::DisplayObjectContainer* originalParent = nullptr;
    // Whether each parent still exists when the items go back.
    std::weak_ptr<platform::core::EventDispatcher*> originalParentAlive;
    std::weak_ptr<platform::core::EventDispatcher*> overOriginalParentAlive;
    platform::display::Point originalPos;
    double originalScaleX = 1;
    double originalScaleY = 1;
    platform::display::DisplayObjectContainer* overOriginalParent = nullptr;
    std::optional<platform::display::Point> overOriginalPos;
    double overOriginalScaleX = 1;
    double overOriginalScaleY = 1;
    std::shared_ptr<platform::display::DisplayObject> displayObject;
    std::shared_ptr<platform::display::DisplayObject> overDisplayObject;
    // The item's halo and pulse, ended when the record goes.
    std::shared_ptr<ItemGlow> glow;
};

}  // namespace tavorin::utils
