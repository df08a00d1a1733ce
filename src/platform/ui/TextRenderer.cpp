/*
 * Copies the values of a shared format record into a text field and works out the box the text
 * needs. A new format, a change inside the record and a new default alignment all end in apply().
 * measure() lays the text out afresh with its own options and leaves the field's box alone, so an
 * owner can ask for the size first and then set the field's width and height from it.
 */
#include "platform/ui/TextRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapFont.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Utf8.hpp"

namespace tavorin::platform::ui {

TextRenderer::TextRenderer(std::string text) : TextField(0, 0, std::move(text)) {
    setHAlign(defaultAlign_);
    setVAlign(display::VAlign::Top);
    setWordWrap(false);
    setTouchable(false);
}

void TextRenderer::setFormat(TextFormatPtr format) {
    // The old subscription goes first, or a replaced record would still drive this field.
    subscriptions_.clear();
    format_ = std::move(format);
    if (format_)
        subscriptions_.listen(*format_, TextFormat::CHANGE, [this](core::Event&) {
            // The field takes the new values before the owner is told, so a measure() made from
            // the callback already uses them.
            apply();
            if (onFormatChange_) onFormatChange_();
        });
    apply();
}

void TextRenderer::setDefaultAlign(display::HAlign align) {
    defaultAlign_ = align;
    apply();
}

void TextRenderer::apply() {
    if (!format_) {
        // Without a record only the alignment is set; font, size and colour keep their last
        // values.
        setHAlign(defaultAlign_);
        return;
    }
    // Setting the same name again would re-arm the missing-font report of the field.
    if (fontName() != format_->font()) setFontName(format_->font());
    setFontSize(format_->size());
    setColor(format_->color());
    setHAlign(format_->align().value_or(defaultAlign_));
    setLeading(format_->leading());
}

float TextRenderer::lineHeight() const {
    const auto font = display::FontRegistry::get(fontName());
    if (!font || font->size() <= 0) return 0;
    // A font of size 32 with a line height of 40, shown at size 16, gives 40 * 16 / 32 = 20.
    return font->lineHeight() * fontSize() / font->size();
}

Size TextRenderer::measure(float maxWidth) const {
    const auto font = display::FontRegistry::get(fontName());
    if (!font || font->size() <= 0) return {};
    if (text().empty()) return {0, lineHeight()};
    display::TextOptions options;
    const bool limited = wordWrap() && std::isfinite(maxWidth);
    options.width = limited ? std::max(0.0f, maxWidth) : std::numeric_limits<float>::max();
    options.height = std::numeric_limits<float>::max();
    options.fontSize = fontSize();
    // Left alignment makes the furthest right glyph edge equal the text width, whatever alignment
    // the field itself draws with.
    options.hAlign = display::HAlign::Left;
    options.vAlign = display::VAlign::Top;
    options.wordWrap = limited;
    options.kerning = kerning();
    options.leading = leading();
    const auto result = display::TextLayout::arrange(*font, display::Utf8::decode(text()), options);
    float width = 0;
    for (const auto& glyph : result.glyphs) width = std::max(width, glyph.x + glyph.width);
    const auto lines = static_cast<float>(std::max(1, result.lines));
    // Leading counts only between lines: three lines of 20 with a leading of 2 need 3 * 20 + 2 * 2
    // = 64.
    return {std::ceil(width), lines * lineHeight() + (lines - 1) * leading()};
}

void TextRenderer::render(display::Painter& painter) {
    // An empty text draws nothing; skipping it also spares the font lookup of an unstyled field.
    if (text().empty()) return;
    TextField::render(painter);
}

void TextRenderer::Dispose() {
    subscriptions_.clear();
    onFormatChange_ = nullptr;
    TextField::Dispose();
}

}  // namespace tavorin::platform::ui
