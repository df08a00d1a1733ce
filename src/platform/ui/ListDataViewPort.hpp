#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Control.hpp"
#include "platform/ui/ListItem.hpp"

namespace tavorin::platform::ui {

class DefaultListItemRenderer;
class List;
class VerticalLayout;

// The content of a list: one row per item, all as tall as a typical item and as wide as the
// view. With a virtual layout only the rows in view have renderers, and scrolling hands the
// renderers of rows that left the view to rows that entered it.
class ListDataViewPort : public Control {
public:
    using Factory = std::function<std::shared_ptr<DefaultListItemRenderer>()>;

    ListDataViewPort(List& owner, VerticalLayout& layout);

    void setFactory(Factory factory);
    void setRendererStyleName(std::string name);
    void setVirtual(bool on);
    // What the list shows: the view's size and how far it is scrolled.
    void setView(float width, float height, float scrollY);
    // The items or the selection changed.
    void refresh();

    int rendererCount() const { return static_cast<int>(renderers_.size()); }
    DefaultListItemRenderer* rendererFor(int index) const;

protected:
    void draw() override;

private:
    std::shared_ptr<DefaultListItemRenderer> makeRenderer();
    void measureRows();
    void assign(int first, int last, float offset);

    List& owner_;
    VerticalLayout& layout_;
    Factory factory_;
    std::string styleName_;
    bool virtual_ = true;
    float viewWidth_ = 0;
    float viewHeight_ = 0;
    float scrollY_ = 0;
    float rowHeight_ = 0;
    float naturalWidth_ = 0;
    bool rowsMeasured_ = false;
    std::vector<std::shared_ptr<DefaultListItemRenderer>> renderers_;
};

}  // namespace tavorin::platform::ui
