#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Control.hpp"
#include "platform/ui/Paddings.hpp"
#include "platform/ui/TextFormat.hpp"

namespace tavorin::platform::ui {

class TextRenderer;

// A bar with a centred title and optional items at its left and right (buttons, mostly). The
// title keeps titleGap away from the items and wraps, when asked to, within what is left.
class Header : public Control, public Paddings {
public:
    Header();

    const std::string& title() const;
    void setTitle(std::string title);
    void setFontStyles(TextFormatPtr format);
    void setDisabledFontStyles(TextFormatPtr format);
    void setWordWrap(bool wrap);

    // Between neighbouring items.
    void setGap(float gap);
    // Between the title and the items beside it.
    void setTitleGap(float gap);
    void setLeftItems(std::vector<std::shared_ptr<display::DisplayObject>> items);
    void setRightItems(std::vector<std::shared_ptr<display::DisplayObject>> items);
    void setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin);

    TextRenderer& titleRenderer() { return *title_; }
    void Dispose() override;

protected:
    void draw() override;
    void paddingsChanged() override { invalidate(INVALID_LAYOUT); }

private:
    void replaceItems(std::vector<std::shared_ptr<display::DisplayObject>>& slot,
                      std::vector<std::shared_ptr<display::DisplayObject>> items);

    std::shared_ptr<TextRenderer> title_;
    std::shared_ptr<display::DisplayObject> background_;
    std::vector<std::shared_ptr<display::DisplayObject>> left_;
    std::vector<std::shared_ptr<display::DisplayObject>> right_;
    TextFormatPtr fontStyles_;
    TextFormatPtr disabledFontStyles_;
    float gap_ = 0;
    float titleGap_ = 0;
};

}  // namespace tavorin::platform::ui
