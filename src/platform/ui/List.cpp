/*
 * Owns the items and the selected index of a scrolling list and leaves the rows to its view port,
 * which reads both back from the list when it draws. Changes of data or layout make the view port
 * measure its rows again, while a change of selection only invalidates it. The scroller's size and
 * position reach the rows through prepareViewPort.
 */
#include "platform/ui/List.hpp"

#include "platform/ui/DefaultListItemRenderer.hpp"
#include "platform/ui/ListDataViewPort.hpp"
#include "platform/ui/StyleNames.hpp"
#include "platform/ui/VerticalLayout.hpp"

namespace tavorin::platform::ui {

List::List() : layout_(std::make_shared<VerticalLayout>()) {
    rows_ = std::make_shared<ListDataViewPort>(*this, *layout_);
    rows_->setRendererStyleName(StyleNames::LIST_ITEM_RENDERER);
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    setViewPort(rows_);
    layout_->addEventListener(Layout::CHANGE, [this](core::Event&) { rows_->refresh(); }, this);
}

List::~List() { layout_->removeEventListeners(this); }

void List::setDataProvider(std::vector<ListItem> items) {
    items_ = std::move(items);
    // The new items are already in place here, so listeners to the change event see them. An index
    // that still fits is kept, even if it now points at a different item.
    if (selectedIndex_ >= static_cast<int>(items_.size())) setSelectedIndex(-1);
    rows_->refresh();
}

void List::setSelectedIndex(int index) {
    // Clearing the selection still works while the list isn't selectable.
    if (!selectable_ && index >= 0) return;
    if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    rows_->invalidate(INVALID_SELECTED);
    dispatchEventWith(CHANGE);
}

void List::itemTriggered(int index) {
    // Selecting comes first, so a "triggered" listener reads the new selection; on an unselectable
    // list the event still goes out.
    setSelectedIndex(index);
    dispatchEventWith(TRIGGERED, false, index);
}

const ListItem* List::selectedItem() const {
    return selectedIndex_ >= 0 ? &items_[static_cast<std::size_t>(selectedIndex_)] : nullptr;
}

void List::setItemRendererFactory(ItemRendererFactory factory) { rows_->setFactory(std::move(factory)); }

void List::setCustomItemRendererStyleName(std::string name) { rows_->setRendererStyleName(std::move(name)); }

void List::setUseVirtualLayout(bool on) { rows_->setVirtual(on); }

int List::rendererCount() const { return rows_->rendererCount(); }

DefaultListItemRenderer* List::rendererFor(int index) const { return rows_->rendererFor(index); }

void List::prepareViewPort(float visibleWidth, float visibleHeight) {
    rows_->setView(visibleWidth, visibleHeight, verticalScrollPosition());
}

void List::Dispose() {
    layout_->removeEventListeners(this);
    Scroller::Dispose();
}

}  // namespace tavorin::platform::ui
