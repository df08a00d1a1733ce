#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace tavorin::platform::display {
class DisplayObject;
}

namespace tavorin::platform::ui {

// How a control shows content of its own in a pop-up (a picker list its list). Dispatches
// "open" when the content is up and "close" when it went, however it was closed.
class PopUpContentManager : public core::EventDispatcher {
public:
    static inline const std::string OPEN = "open";
    static inline const std::string CLOSE = "close";

    // The content is shown, not owned: it stays the caller's after closing.
    virtual void open(std::shared_ptr<display::DisplayObject> content, display::DisplayObject& source) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};

}  // namespace tavorin::platform::ui
