/*
 * Ties a button to a list shown in a pop-up: triggering the button opens or closes the list, and
 * triggering the list closes it. Items and selection are held by the list alone, so the setters
 * pass straight to it and draw() reads the label back from there. Opening and closing go through
 * the content manager, which may be null. Listeners are registered with the picker as owner, so
 * one call per part drops them.
 */
#include "platform/ui/PickerList.hpp"

#include "platform/ui/Button.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/StyleNames.hpp"
#include "platform/ui/VerticalCenteredPopUpContentManager.hpp"

namespace tavorin::platform::ui {

PickerList::PickerList() : button_(std::make_shared<Button>()), list_(std::make_shared<List>()) {
    button_->addStyleName(StyleNames::PICKER_LIST_BUTTON);
    list_->addStyleName(StyleNames::PICKER_LIST_LIST);
    addChild(button_);
    button_->addEventListener(Button::TRIGGERED, [this](core::Event&) {
        if (isOpen())
            closeList();
        else
            openList();
    }, this);
    // draw() resizes the button itself, so a resize during validation is the picker's own doing
    // and must not ask for another pass.
    button_->addEventListener(RESIZE, [this](core::Event&) {
        if (!isValidating()) invalidate(INVALID_SIZE);
    }, this);
    list_->addEventListener(CHANGE, [this](core::Event&) {
        invalidate(INVALID_SELECTED);
        dispatchEventWith(CHANGE);
    }, this);
    list_->addEventListener(List::TRIGGERED, [this](core::Event&) { closeList(); }, this);
    setPopUpContentManager(std::make_shared<VerticalCenteredPopUpContentManager>());
}

// The list and the manager are shared pointers and can outlive the picker, while their listeners
// capture it.
PickerList::~PickerList() {
    list_->removeEventListeners(this);
    if (manager_) manager_->removeEventListeners(this);
}

const std::vector<ListItem>& PickerList::dataProvider() const { return list_->dataProvider(); }

void PickerList::setDataProvider(std::vector<ListItem> items) {
    list_->setDataProvider(std::move(items));
    invalidate(INVALID_DATA);
}

int PickerList::selectedIndex() const { return list_->selectedIndex(); }

void PickerList::setSelectedIndex(int index) { list_->setSelectedIndex(index); }

const ListItem* PickerList::selectedItem() const { return list_->selectedItem(); }

void PickerList::setPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    invalidate(INVALID_DATA);
}

void PickerList::setPopUpContentManager(std::shared_ptr<PopUpContentManager> manager) {
    // The old manager is closed here because isOpen() and closeList() ask only the current one;
    // after the swap they could no longer reach a list that the old one had opened.
    if (manager_) {
        manager_->removeEventListeners(this);
        manager_->close();
    }
    manager_ = std::move(manager);
}

void PickerList::setCustomItemRendererStyleName(std::string name) { list_->setCustomItemRendererStyleName(std::move(name)); }

void PickerList::openList() {
    if (!manager_ || isOpen() || !isEnabled()) return;
    manager_->open(list_, *this);
}

void PickerList::closeList() {
    if (manager_) manager_->close();
}

bool PickerList::isOpen() const { return manager_ && manager_->isOpen(); }

void PickerList::setEnabled(bool enabled) {
    if (!enabled) closeList();
    button_->setEnabled(enabled);
    Control::setEnabled(enabled);
}

// The button measures first, with the picker's explicit size; its result becomes the picker's
// measurement, and the button then takes the final size.
void PickerList::draw() {
    const ListItem* selected = list_->selectedItem();
    button_->setLabel(selected != nullptr ? selected->label : prompt_);
    button_->setSize(explicitWidth(), explicitHeight());
    button_->validate();
    saveMeasurements(button_->actualWidth(), button_->actualHeight());
    button_->setSize(actualWidth(), actualHeight());
}

void PickerList::Dispose() {
    // Closed first, while the manager is still set and the list not yet disposed.
    closeList();
    list_->removeEventListeners(this);
    list_->Dispose();
    if (manager_) manager_->removeEventListeners(this);
    manager_.reset();
    Control::Dispose();
}

}  // namespace tavorin::platform::ui
