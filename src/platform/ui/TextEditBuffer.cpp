/*
 * Edits a string of code points through two indices, caret_ and anchor_, both kept between 0 and
 * the text's length. Inserting and deleting remove a selection first through eraseSelection, and
 * the arrow moves go through setCaret, which does the clamping. UTF-8 appears only at the edges,
 * in setUtf8 and toUtf8.
 */
#include "platform/ui/TextEditBuffer.hpp"

#include <algorithm>

#include "platform/display/Utf8.hpp"

namespace tavorin::platform::ui {

std::string TextEditBuffer::toUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        // Surrogates and values above 0x10FFFF have no UTF-8 form, so U+FFFD goes out in their
        // place.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // For example U+0416 gives 0xC0 | 0x10 = 0xD0, then 0x80 | 0x16 = 0x96.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string TextEditBuffer::utf8() const { return toUtf8(text_); }

void TextEditBuffer::setText(std::u32string text) {
    text_ = std::move(text);
    caret_ = anchor_ = static_cast<int>(text_.size());
}

void TextEditBuffer::setUtf8(std::string_view utf8) { setText(display::Utf8::decode(utf8)); }

void TextEditBuffer::eraseSelection() {
    if (!hasSelection()) return;
    const int begin = selectionBegin();
    text_.erase(static_cast<std::size_t>(begin), static_cast<std::size_t>(selectionEnd() - begin));
    caret_ = anchor_ = begin;
}

int TextEditBuffer::insert(std::u32string_view text) {
    const int replaced = selectionEnd() - selectionBegin();
    // Selected characters count as room because they are about to go: with a limit of 10, 10
    // stored and 3 selected, 3 fit. Text set by code may exceed the limit, and max then stops the
    // room from going negative: 10 - 15 + 3 becomes 0.
    const int room = maxChars_ == 0 ? static_cast<int>(text.size())
                                    : std::max(0, maxChars_ - static_cast<int>(text_.size()) + replaced);
    const int taken = std::min(room, static_cast<int>(text.size()));
    // A full field keeps its selection: nothing typed replaces it.
    if (taken == 0) return 0;
    eraseSelection();
    text_.insert(static_cast<std::size_t>(caret_), text.substr(0, static_cast<std::size_t>(taken)));
    caret_ = anchor_ = caret_ + taken;
    return taken;
}

bool TextEditBuffer::backspace() {
    if (hasSelection()) {
        eraseSelection();
        return true;
    }
    if (caret_ == 0) return false;
    text_.erase(static_cast<std::size_t>(caret_ - 1), 1);
    caret_ = anchor_ = caret_ - 1;
    return true;
}

bool TextEditBuffer::deleteForward() {
    if (hasSelection()) {
        eraseSelection();
        return true;
    }
    if (caret_ >= static_cast<int>(text_.size())) return false;
    // The caret stays put, as the text after it moves up to it.
    text_.erase(static_cast<std::size_t>(caret_), 1);
    return true;
}

void TextEditBuffer::setCaret(int index, bool extend) {
    // Clamping here lets moveLeft at the start and moveRight at the end pass -1 or size + 1
    // without a check of their own.
    caret_ = std::clamp(index, 0, static_cast<int>(text_.size()));
    if (!extend) anchor_ = caret_;
}

void TextEditBuffer::moveLeft(bool extend) {
    // Without shift a selection collapses to its start, as in every editor.
    if (hasSelection() && !extend) return setCaret(selectionBegin());
    setCaret(caret_ - 1, extend);
}

void TextEditBuffer::moveRight(bool extend) {
    if (hasSelection() && !extend) return setCaret(selectionEnd());
    setCaret(caret_ + 1, extend);
}

void TextEditBuffer::selectAll() {
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
}

}  // namespace tavorin::platform::ui
