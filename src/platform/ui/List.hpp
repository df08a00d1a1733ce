#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ListItem.hpp"
#include "platform/ui/Scroller.hpp"

namespace tavorin::platform::ui {

class DefaultListItemRenderer;
class ListDataViewPort;
class VerticalLayout;

// A scrolling column of items, each shown by an item renderer stretched to the list's width.
// A tap on an item selects it; a change of selection dispatches "change". Its layout's gap and
// paddings space the rows, and its vertical alignment places them when they don't fill the view.
class List : public Scroller {
public:
    using ItemRendererFactory = std::function<std::shared_ptr<DefaultListItemRenderer>()>;

    List();
    ~List() override;

    const std::vector<ListItem>& dataProvider() const { return items_; }
    void setDataProvider(std::vector<ListItem> items);
    // -1 for none; an index outside the items selects none.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    const ListItem* selectedItem() const;
    void setSelectable(bool selectable) { selectable_ = selectable; }

    void setItemRendererFactory(ItemRendererFactory factory);
    // The style name every item renderer carries, for the theme (the default names the part).
    void setCustomItemRendererStyleName(std::string name);
    VerticalLayout& layout() { return *layout_; }
    // Only the rows in view get renderers (on by default).
    void setUseVirtualLayout(bool on);

    // From an item renderer: its item was tapped. Selects it and dispatches "triggered" with
    // the index, also when it was selected already (a picker closes on it).
    void itemTriggered(int index);
    static inline const std::string TRIGGERED = "triggered";

    int rendererCount() const;
    DefaultListItemRenderer* rendererFor(int index) const;
    void Dispose() override;

protected:
    void prepareViewPort(float visibleWidth, float visibleHeight) override;

private:
    std::vector<ListItem> items_;
    int selectedIndex_ = -1;
    bool selectable_ = true;
    std::shared_ptr<VerticalLayout> layout_;
    std::shared_ptr<ListDataViewPort> rows_;
};

}  // namespace tavorin::platform::ui
