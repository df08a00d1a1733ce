/*
 * Makes a layout group the scroller's view port at construction and forwards content and layout
 * calls to it, so the group's children scroll as one.
 */
#include "platform/ui/ScrollContainer.hpp"

#include "platform/ui/Layout.hpp"
#include "platform/ui/LayoutGroup.hpp"

namespace tavorin::platform::ui {

ScrollContainer::ScrollContainer() : group_(std::make_shared<LayoutGroup>()) { setViewPort(group_); }

void ScrollContainer::addContentAt(std::shared_ptr<display::DisplayObject> child, int index) {
    // A negative index becomes the child count: with three children, -1 inserts at 3.
    group_->addChildAt(child, index < 0 ? group_->numChildren() : index);
}

void ScrollContainer::removeContent(const display::DisplayObject* child, bool dispose) { group_->removeChild(child, dispose); }

void ScrollContainer::setLayout(std::shared_ptr<Layout> layout) { group_->setLayout(std::move(layout)); }

}  // namespace tavorin::platform::ui
