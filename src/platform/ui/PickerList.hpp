#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Control.hpp"
#include "platform/ui/ListItem.hpp"

namespace tavorin::platform::ui {

class Button;
class List;
class PopUpContentManager;

// A button that shows the selected item (or a prompt) and opens the list of all items in a
// pop-up: a callout at the picker or a centred pop-up, as its pop-up content manager decides.
// Choosing an item selects it, closes the list and dispatches "change". The button and the
// list are parts named for the theme (StyleNames).
class PickerList : public Control {
public:
    PickerList();
    ~PickerList() override;

    const std::vector<ListItem>& dataProvider() const;
    void setDataProvider(std::vector<ListItem> items);
    int selectedIndex() const;
    void setSelectedIndex(int index);
    const ListItem* selectedItem() const;
    void setPrompt(std::string prompt);

    Button& button() { return *button_; }
    List& list() { return *list_; }
    void setPopUpContentManager(std::shared_ptr<PopUpContentManager> manager);
    PopUpContentManager& popUpContentManager() { return *manager_; }
    void setCustomItemRendererStyleName(std::string name);

    void openList();
    void closeList();
    bool isOpen() const;

    void setEnabled(bool enabled) override;
    void Dispose() override;

protected:
    void draw() override;

private:
    std::shared_ptr<Button> button_;
    std::shared_ptr<List> list_;
    std::shared_ptr<PopUpContentManager> manager_;
    std::string prompt_;
};

}  // namespace tavorin::platform::ui
