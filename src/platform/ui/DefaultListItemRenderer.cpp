/*
 * Binds a button to one list item at a time and reports its trigger to the owning list by index.
 * Selection changes no state of the button itself: skinFor() and formatFor() put the selected look
 * ahead of the button's own. The accessory goes into the button's side item slot.
 */
#include "platform/ui/DefaultListItemRenderer.hpp"

#include "platform/ui/List.hpp"

namespace tavorin::platform::ui {

// Owner and item are kept as plain pointers, so both must outlive the binding. selected_ keeps its
// value, so whoever binds another item must also call setSelected().
void DefaultListItemRenderer::setItem(List* owner, int index, const ListItem* item) {
    owner_ = owner;
    index_ = index;
    item_ = item;
    setLabel(item != nullptr ? item->label : std::string());
}

void DefaultListItemRenderer::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    invalidate(INVALID_SELECTED);
}

void DefaultListItemRenderer::setSelectedSkin(std::shared_ptr<display::DisplayObject> skin) {
    selectedSkin_ = std::move(skin);
    invalidate(INVALID_SKIN);
}

void DefaultListItemRenderer::setSelectedFontStyles(TextFormatPtr format) {
    selectedFontStyles_ = std::move(format);
    invalidate(INVALID_STYLES);
}

void DefaultListItemRenderer::setAccessory(std::shared_ptr<display::DisplayObject> accessory) {
    accessory_ = std::move(accessory);
    // The slot takes item, position and gap together, so each of the three setters passes all of
    // them and may be called in any order.
    setSideItem(accessory_, accessoryPosition_, accessoryGap_);
}

void DefaultListItemRenderer::setAccessoryPosition(RelativePosition position) {
    accessoryPosition_ = position;
    setSideItem(accessory_, accessoryPosition_, accessoryGap_);
}

void DefaultListItemRenderer::setAccessoryGap(float gap) {
    accessoryGap_ = gap;
    setSideItem(accessory_, accessoryPosition_, accessoryGap_);
}

std::shared_ptr<display::DisplayObject> DefaultListItemRenderer::skinFor(State state) const {
    // The selected skin also holds while pressed; only the disabled state, or having no selected
    // skin, falls back to the button's choice.
    if (selected_ && selectedSkin_ && state != State::Disabled) return selectedSkin_;
    return Button::skinFor(state);
}

TextFormatPtr DefaultListItemRenderer::formatFor(State state) const {
    // Pressing shows the pressed look even on the selected item, so the touch is felt.
    if (selected_ && selectedFontStyles_ && state != State::Down && state != State::Disabled) return selectedFontStyles_;
    return Button::formatFor(state);
}

void DefaultListItemRenderer::trigger() {
    Button::trigger();
    // Read after the button's own trigger: if that disposed this renderer, owner_ is null and no
    // list is told.
    if (owner_ != nullptr && index_ >= 0) owner_->itemTriggered(index_);
}

void DefaultListItemRenderer::Dispose() {
    selectedSkin_.reset();
    accessory_.reset();
    owner_ = nullptr;
    item_ = nullptr;
    Button::Dispose();
}

}  // namespace tavorin::platform::ui
