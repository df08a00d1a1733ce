/*
 * Holds the values of a text format; each setter compares first and dispatches CHANGE only on a
 * real difference, so holders do not lay out text again for nothing.
 */
#include "platform/ui/TextFormat.hpp"

namespace tavorin::platform::ui {

TextFormat::TextFormat(std::string font, float size, std::uint32_t color, std::optional<display::HAlign> align)
    : font_(std::move(font)), size_(size), color_(color & 0xFFFFFFu), align_(align) {}

std::shared_ptr<TextFormat> TextFormat::clone() const {
    // The leading is no constructor argument, so it is copied by hand; listeners of this record
    // are not carried over.
    auto copy = make(font_, size_, color_, align_);
    copy->leading_ = leading_;
    return copy;
}

void TextFormat::changed() { dispatchEventWith(CHANGE); }

void TextFormat::setFont(std::string font) {
    if (font == font_) return;
    font_ = std::move(font);
    changed();
}

void TextFormat::setSize(float size) {
    if (size == size_) return;
    size_ = size;
    changed();
}

void TextFormat::setColor(std::uint32_t color) {
    // Masked before comparing, so 0xFF123456 set over 0x123456 counts as no change.
    color &= 0xFFFFFFu;
    if (color == color_) return;
    color_ = color;
    changed();
}

void TextFormat::setAlign(std::optional<display::HAlign> align) {
    if (align == align_) return;
    align_ = align;
    changed();
}

void TextFormat::setLeading(float leading) {
    if (leading == leading_) return;
    leading_ = leading;
    changed();
}

}  // namespace tavorin::platform::ui
