#pragma once

#include <memory>
#include <string>

#include "platform/core/Time.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/Focusable.hpp"
#include "platform/ui/Paddings.hpp"
#include "platform/ui/TextEditBuffer.hpp"
#include "platform/ui/TextFormat.hpp"

namespace tavorin::platform::display {
class Quad;
class Sprite;
}  // namespace tavorin::platform::display

namespace tavorin::platform::ui {

class TextRenderer;

// A one-line text box the player types into: the toolkit's own editor over the runtime's text
// input, in bitmap font. A tap focuses it and puts the caret where it fell, a drag selects;
// arrows, Home and End move the caret (with Shift they select), Backspace and Delete delete,
// Ctrl+A selects everything, Enter dispatches "enter". Empty, it shows its prompt. A character
// is refused only when it would pass the maximum length or the font has no glyph for it (the
// player would not see it); refused characters are reported by "refused" with the refused
// text, never dropped unseen. Text set by code is kept whole. Events: "change", "enter",
// "focusIn", "focusOut", "refused".
class TextInput : public Control, public Focusable, public Paddings {
public:
    static inline const std::string ENTER = "enter";
    static inline const std::string FOCUS_IN = "focusIn";
    static inline const std::string FOCUS_OUT = "focusOut";
    static inline const std::string REFUSED = "refused";

    TextInput();

    std::string text() const { return buffer_.utf8(); }
    void setText(const std::string& utf8);
    const std::string& prompt() const;
    void setPrompt(std::string prompt);
    int maxChars() const { return buffer_.maxChars(); }
    void setMaxChars(int maxChars) { buffer_.setMaxChars(maxChars); }
    bool isEditable() const { return editable_; }
    void setEditable(bool editable);

    // The typed text's format (the theme gives a copy of its own); the prompt's format.
    void setTextEditorFontStyles(TextFormatPtr format);
    void setPromptFontStyles(TextFormatPtr format);
    void setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin);
    void setIcon(std::shared_ptr<display::DisplayObject> icon);
    // Between the icon and the text.
    void setGap(float gap);

    bool hasFocus() const { return focused_; }
    void setFocus();
    void clearFocus();
    const TextEditBuffer& buffer() const { return buffer_; }
    // Moves the caret (and, with extend, the selection's end) to a code-point index.
    void selectRange(int anchor, int caret);
    // Where the caret stands, in the input's own coordinates (for tests and tooltips).
    float caretX() const;
    bool caretVisible() const;

    display::DisplayObject& focusDisplay() override { return *this; }
    bool canTakeFocus() const override { return isEnabled() && editable_; }
    void focusIn() override;
    void focusOut() override;
    bool keyDown(std::uint32_t keyCode, bool shift, bool ctrl) override;
    void textInput(const std::string& utf8) override;

    void setEnabled(bool enabled) override;
    void Dispose() override;

protected:
    void draw() override;
    void paddingsChanged() override { invalidate(INVALID_LAYOUT); }

private:
    void onTouch(const display::TouchEvent& event);
    void onFrame(core::Duration elapsed);
    void edited();
    void caretMoved();
    // Pen position of each code point boundary of the text, at the editor's size.
    std::vector<float> boundaries() const;
    int indexAt(float localX) const;
    bool canDraw(char32_t c) const;

    TextEditBuffer buffer_;
    std::shared_ptr<display::DisplayObject> background_;
    std::shared_ptr<display::DisplayObject> icon_;
    std::shared_ptr<display::Sprite> clip_;
    std::shared_ptr<display::Quad> selection_;
    std::shared_ptr<TextRenderer> text_;
    std::shared_ptr<TextRenderer> prompt_;
    std::shared_ptr<display::Quad> caret_;
    TextFormatPtr editorFormat_;
    TextFormatPtr promptFormat_;
    float gap_ = 0;
    bool editable_ = true;
    bool focused_ = false;
    float scrollX_ = 0;     // how far the text is moved left to keep the caret in view
    float textLeft_ = 0;    // where the text starts inside the text area
    float areaLeft_ = 0;    // where the text area starts in the input
    core::Duration blink_{0};
    int touchId_ = -1;
};

}  // namespace tavorin::platform::ui
