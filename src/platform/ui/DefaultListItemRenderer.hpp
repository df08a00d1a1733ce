#pragma once

#include <memory>

#include "platform/ui/Button.hpp"
#include "platform/ui/ListItem.hpp"

namespace tavorin::platform::ui {

class List;

// The button that shows one item of a list. A tap selects its item in the list. It may carry
// an accessory beside its label, placed like the icon, and a look of its own while selected.
class DefaultListItemRenderer : public Button {
public:
    DefaultListItemRenderer() = default;

    int index() const { return index_; }
    const ListItem* item() const { return item_; }
    // The list sets these for each item it shows; a renderer is reused for other items.
    void setItem(List* owner, int index, const ListItem* item);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void setSelectedSkin(std::shared_ptr<display::DisplayObject> skin);
    void setSelectedFontStyles(TextFormatPtr format);

    void setAccessory(std::shared_ptr<display::DisplayObject> accessory);
    void setAccessoryPosition(RelativePosition position);
    // Between label and accessory; infinity pushes the accessory to the far edge.
    void setAccessoryGap(float gap);

    void Dispose() override;

protected:
    void trigger() override;
    std::shared_ptr<display::DisplayObject> skinFor(State state) const override;
    TextFormatPtr formatFor(State state) const override;

private:
    List* owner_ = nullptr;
    int index_ = -1;
    const ListItem* item_ = nullptr;
    bool selected_ = false;
    std::shared_ptr<display::DisplayObject> selectedSkin_;
    TextFormatPtr selectedFontStyles_;
    std::shared_ptr<display::DisplayObject> accessory_;
    RelativePosition accessoryPosition_ = RelativePosition::Right;
    float accessoryGap_ = 0;
};

}  // namespace tavorin::platform::ui
