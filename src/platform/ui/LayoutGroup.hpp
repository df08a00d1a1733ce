#pragma once

#include <memory>

#include "platform/core/Subscriptions.hpp"
#include "platform/ui/Control.hpp"

namespace tavorin::platform::ui {

class Layout;

// A control that arranges its children with a layout and measures itself to them. Without a
// layout, children stay where they are and the group is as large as they reach. Adding,
// removing or resizing a child lays the group out again. Its empty area takes no touches.
class LayoutGroup : public Control {
public:
    LayoutGroup();
    ~LayoutGroup() override;

    const std::shared_ptr<Layout>& layout() const { return layout_; }
    void setLayout(std::shared_ptr<Layout> layout);

    void Dispose() override;

protected:
    void draw() override;

private:
    void watch(display::DisplayObject& child);

    std::shared_ptr<Layout> layout_;
    core::Subscriptions layoutChanges_;
};

}  // namespace tavorin::platform::ui
