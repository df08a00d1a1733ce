#pragma once

#include <string>
#include <string_view>

namespace tavorin::platform::ui {

// The text being edited in a text input, by code points (so a Cyrillic or accented letter is
// one step of the caret), with the caret and a selection between the anchor and the caret.
// A maximum length refuses what would pass it; text given by code (a stored name) is kept whole.
class TextEditBuffer {
public:
    const std::u32string& text() const { return text_; }
    std::string utf8() const;
    // The caret goes to the end, nothing selected.
    void setText(std::u32string text);
    void setUtf8(std::string_view utf8);

    // 0: no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int maxChars) { maxChars_ = maxChars < 0 ? 0 : maxChars; }

    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    bool hasSelection() const { return caret_ != anchor_; }
    int selectionBegin() const { return caret_ < anchor_ ? caret_ : anchor_; }
    int selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }

    // Puts text at the caret in place of the selection; returns how many code points went in
    // (those beyond the maximum length are refused).
    int insert(std::u32string_view text);
    // Delete the selection, or the code point before (backspace) or after the caret.
    // False when there was nothing to delete.
    bool backspace();
    bool deleteForward();

    // extend keeps the anchor, so the selection grows or shrinks with the caret.
    void setCaret(int index, bool extend = false);
    void moveLeft(bool extend);
    void moveRight(bool extend);
    void moveHome(bool extend) { setCaret(0, extend); }
    void moveEnd(bool extend) { setCaret(static_cast<int>(text_.size()), extend); }
    void selectAll();

    static std::string toUtf8(std::u32string_view text);

private:
    void eraseSelection();

    std::u32string text_;
    int caret_ = 0;
    int anchor_ = 0;
    int maxChars_ = 0;
};

}  // namespace tavorin::platform::ui
