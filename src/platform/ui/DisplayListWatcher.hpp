#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "platform/ui/StyleRegistry.hpp"

namespace tavorin::platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace tavorin::platform::display

namespace tavorin::platform::ui {

// The base of a theme: watches a container of the display tree and styles every control that
// joins the tree beneath it, by being added there itself or inside something that is added.
// Each control is styled once, before its first layout, by the rule of its StyleRegistry; the
// parts a control built inside itself are styled right after it, under the names it gave them.
// What the initializer sets replaces what was set before; what is set afterwards replaces it.
class DisplayListWatcher {
public:
    explicit DisplayListWatcher(display::DisplayObjectContainer& root);
    virtual ~DisplayListWatcher();
    DisplayListWatcher(const DisplayListWatcher&) = delete;
    DisplayListWatcher& operator=(const DisplayListWatcher&) = delete;

    StyleRegistry& styles() { return styles_; }
    // Stops watching; controls added afterwards stay unstyled.
    void Dispose();

protected:
    template <class T>
    void registerStyle(const std::string& styleName, std::function<void(T&)> initializer) {
        styles_.registerStyle<T>(styleName, std::move(initializer));
    }
    template <class T>
    void registerDefault(std::function<void(T&)> initializer) {
        styles_.registerDefault<T>(std::move(initializer));
    }

private:
    void styleTree(display::DisplayObject& object);

    display::DisplayObjectContainer* root_;
    std::weak_ptr<core::EventDispatcher*> rootAlive_;
    core::ListenerId listener_ = 0;
    StyleRegistry styles_;
};

}  // namespace tavorin::platform::ui
