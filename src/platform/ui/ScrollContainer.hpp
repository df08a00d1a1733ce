#pragma once

#include <memory>

#include "platform/ui/Scroller.hpp"

namespace tavorin::platform::ui {

class Layout;
class LayoutGroup;

// A scroller over a group of display objects arranged by a layout. Content goes in through
// addContent(), not addChild(), so that it scrolls.
class ScrollContainer : public Scroller {
public:
    ScrollContainer();

    template <class T>
    std::shared_ptr<T> addContent(std::shared_ptr<T> child) {
        addContentAt(child, -1);
        return child;
    }
    // -1 appends.
    void addContentAt(std::shared_ptr<display::DisplayObject> child, int index);
    void removeContent(const display::DisplayObject* child, bool dispose = false);
    LayoutGroup& content() { return *group_; }
    void setLayout(std::shared_ptr<Layout> layout);

private:
    std::shared_ptr<LayoutGroup> group_;
};

}  // namespace tavorin::platform::ui
