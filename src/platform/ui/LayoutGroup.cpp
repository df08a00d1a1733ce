/*
 * Runs a container whose children are placed by an exchangeable layout object. Child events and
 * the layout's change event only invalidate the group; the arranging happens in draw, which passes
 * the children and the size limits to the layout and saves the box it returns as the group's
 * measurements.
 */
#include "platform/ui/LayoutGroup.hpp"

#include <algorithm>

#include "platform/ui/Layout.hpp"

namespace tavorin::platform::ui {

LayoutGroup::LayoutGroup() {
    setHitsOwnArea(false);
    addEventListener("added", [this](core::Event& e) {
        auto* child = dynamic_cast<display::DisplayObject*>(e.target());
        // Only direct children count; a target deeper in the tree has another parent.
        if (child != nullptr && child->parent() == this) {
            watch(*child);
            invalidate(INVALID_LAYOUT);
        }
    }, this);
    addEventListener("removed", [this](core::Event& e) {
        auto* child = dynamic_cast<display::DisplayObject*>(e.target());
        // Relies on the child still naming this group as its parent while "removed" is dispatched.
        if (child == nullptr || child->parent() != this) return;
        child->removeEventListeners(this);
        invalidate(INVALID_LAYOUT);
    }, this);
}

LayoutGroup::~LayoutGroup() {
    // The listeners capture this group, and a child held elsewhere can outlive it.
    for (const auto& child : children()) child->removeEventListeners(this);
}

void LayoutGroup::watch(display::DisplayObject& child) {
    child.addEventListener(RESIZE, [this](core::Event&) {
        // Resizes that happen while the group validates come from its own layout pass, so they
        // must not ask for another one.
        if (!isValidating()) invalidate(INVALID_LAYOUT);
    }, this);
}

void LayoutGroup::setLayout(std::shared_ptr<Layout> layout) {
    layoutChanges_.clear();
    layout_ = std::move(layout);
    if (layout_) layoutChanges_.listen(*layout_, Layout::CHANGE, [this](core::Event&) { invalidate(INVALID_LAYOUT); });
    invalidate(INVALID_LAYOUT);
}

void LayoutGroup::draw() {
    std::vector<display::DisplayObject*> items;
    for (const auto& child : children()) items.push_back(child.get());
    Size box;
    if (layout_) {
        LayoutBounds bounds{explicitWidth(), explicitHeight(), minWidth(), minHeight(), maxWidth(), maxHeight()};
        box = layout_->layout(items, bounds);
    } else {
        for (auto* item : items) {
            // A control has to be validated before its bounds are read, or they would reflect its
            // old size.
            if (auto* control = dynamic_cast<Control*>(item)) control->validate();
            const auto b = item->getBounds(this);
            box.width = std::max(box.width, b.right());
            box.height = std::max(box.height, b.bottom());
        }
    }
    saveMeasurements(box.width, box.height);
}

void LayoutGroup::Dispose() {
    for (const auto& child : children()) child->removeEventListeners(this);
    layoutChanges_.clear();
    layout_.reset();
    Control::Dispose();
}

}  // namespace tavorin::platform::ui
