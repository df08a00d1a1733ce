#include "platform/ui/DisplayListWatcher.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/ui/Control.hpp"

namespace tavorin::platform::ui {

DisplayListWatcher::DisplayListWatcher(display::DisplayObjectContainer& root) : root_(&root), rootAlive_(root.aliveToken()) {
    // "added" bubbles from whatever was added, so one listener on the root sees every join beneath it.
    listener_ = root.addEventListener("added", [this](core::Event& e) {
        if (auto* added = dynamic_cast<display::DisplayObject*>(e.target())) styleTree(*added);
    });
}

DisplayListWatcher::~DisplayListWatcher() { Dispose(); }

void DisplayListWatcher::Dispose() {
    if (root_ != nullptr && !rootAlive_.expired()) root_->removeEventListener(listener_);
    root_ = nullptr;
}

void DisplayListWatcher::styleTree(display::DisplayObject& object) {
    if (auto* control = dynamic_cast<Control*>(&object); control != nullptr && !control->isStyled()) {
        control->markStyled();
        styles_.apply(*control);
    }
    const auto* container = dynamic_cast<display::DisplayObjectContainer*>(&object);
    if (container == nullptr) return;
    const auto children = container->children();  // an initializer may add or remove parts
    for (const auto& child : children) styleTree(*child);
}

}  // namespace tavorin::platform::ui
