#pragma once

#include <memory>
#include <string>

#include "platform/ui/Control.hpp"
#include "platform/ui/TextFormat.hpp"

namespace tavorin::platform::ui {

class TextRenderer;

// Text in bitmap font: one line, or wrapped to its width when wordWrap is on. It measures
// itself to its text unless given a size; a disabled label shows its disabled format.
class Label : public Control {
public:
    explicit Label(std::string text = "");

    const std::string& text() const;
    void setText(std::string text);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);

    const TextFormatPtr& fontStyles() const { return fontStyles_; }
    void setFontStyles(TextFormatPtr format);
    const TextFormatPtr& disabledFontStyles() const { return disabledFontStyles_; }
    void setDisabledFontStyles(TextFormatPtr format);

    TextRenderer& textRenderer() { return *text_; }

protected:
    void draw() override;

private:
    std::shared_ptr<TextRenderer> text_;
    TextFormatPtr fontStyles_;
    TextFormatPtr disabledFontStyles_;
    bool wordWrap_ = false;
};

}  // namespace tavorin::platform::ui
