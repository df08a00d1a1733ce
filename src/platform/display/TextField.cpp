#include "platform/display/TextField.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Utf8.hpp"

namespace tavorin::platform::display {

TextField::TextField(float width, float height, std::string text, std::string fontName, float fontSize,
                     std::uint32_t color)
    : text_(std::move(text)), fontName_(std::move(fontName)) {
    options_.width = width;
    options_.height = height;
    options_.fontSize = fontSize;
    setColor(color);
}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void TextField::setFontName(std::string name) {
    fontName_ = std::move(name);
    reportedMissingFont_ = false;
    invalidate();
}

void TextField::setFont(std::shared_ptr<BitmapFont> font) {
    givenFont_ = std::move(font);
    invalidate();
}

void TextField::setFontSize(float size) {
    options_.fontSize = size;
    invalidate();
}

void TextField::setHAlign(HAlign align) {
    options_.hAlign = align;
    invalidate();
}

void TextField::setVAlign(VAlign align) {
    options_.vAlign = align;
    invalidate();
}

void TextField::setWordWrap(bool wrap) {
    options_.wordWrap = wrap;
    invalidate();
}

void TextField::setAutoScale(bool autoScale) {
    options_.autoScale = autoScale;
    invalidate();
}

void TextField::setKerning(bool kerning) {
    options_.kerning = kerning;
    invalidate();
}

void TextField::setLeading(float leading) {
    options_.leading = leading;
    invalidate();
}

void TextField::setWidth(float width) {
    options_.width = width;
    invalidate();
}

void TextField::setHeight(float height) {
    options_.height = height;
    invalidate();
}

std::shared_ptr<BitmapFont> TextField::currentFont() {
    if (givenFont_) return givenFont_;
    auto font = FontRegistry::get(fontName_);
    if (!font && !reportedMissingFont_) {
        reportedMissingFont_ = true;
        core::Log::trace("TextField", "no bitmap font named '" + fontName_ + "' for the text '" + text_ + "'");
    }
    return font;
}

const TextLayoutResult& TextField::layout() {
    // The registry may have swapped the font under the same name since the last layout.
    const auto font = currentFont();
    if (!dirty_ && font == laidOutWith_) return layout_;
    laidOutWith_ = font;
    dirty_ = false;
    layout_ = font ? TextLayout::arrange(*font, Utf8::decode(text_), options_) : TextLayoutResult{};
    return layout_;
}

void TextField::render(Painter& painter) {
    static constexpr std::array<std::uint32_t, 4> kWhite{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    for (const PlacedGlyph& g : layout().glyphs)
        painter.drawQuad(&g.glyph->texture, true, {g.x, g.y, g.width, g.height}, kWhite);
}

void TextField::Dispose() {
    layout_ = {};
    laidOutWith_.reset();
    givenFont_.reset();
    DisplayObject::Dispose();
}

}  // namespace tavorin::platform::display
