/*
 * Lays text out lazily: setters store a value and mark the layout dirty, and layout() rebuilds it
 * when it is next asked for. Rendering goes through layout(), so several changes between two
 * frames cost one arrangement.
 */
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
    // Setting the same text again keeps the finished layout, which makes repeated updates cheap.
    if (text != text_) change(text_, std::move(text));
}

void TextField::setFontName(std::string name) {
    // Resetting the flag lets a new missing name be logged once too; otherwise currentFont would
    // stay silent after the first report.
    reportedMissingFont_ = false;
    change(fontName_, std::move(name));
}

void TextField::setFont(std::shared_ptr<BitmapFont> font) { change(givenFont_, std::move(font)); }

void TextField::setFontSize(float size) { change(options_.fontSize, size); }

void TextField::setHAlign(HAlign align) { change(options_.hAlign, align); }

void TextField::setVAlign(VAlign align) { change(options_.vAlign, align); }

void TextField::setWordWrap(bool wrap) { change(options_.wordWrap, wrap); }

void TextField::setAutoScale(bool autoScale) { change(options_.autoScale, autoScale); }

void TextField::setKerning(bool kerning) { change(options_.kerning, kerning); }

void TextField::setLeading(float leading) { change(options_.leading, leading); }

void TextField::setWidth(float width) { change(options_.width, width); }

void TextField::setHeight(float height) { change(options_.height, height); }

std::shared_ptr<BitmapFont> TextField::currentFont() {
    if (givenFont_) return givenFont_;
    auto font = FontRegistry::get(fontName_);
    if (!font && !reportedMissingFont_) {
        reportedMissingFont_ = true;
        core::Log::trace("TextField", "no bitmap font named '" + fontName_ + "' for the text '" + text_ + "'");
    }
    return font;
}

// Compares font pointers as well as the dirty flag. A missing font is remembered as null with an
// empty result, so nothing is rebuilt until the registry returns a font. Holding laidOutWith_ also
// keeps that font alive while the placed glyphs point to its characters.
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
    // The corners are plain white because the text colour is held by the display object, not by
    // the glyphs.
    static constexpr std::array<std::uint32_t, 4> kWhite{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    for (const PlacedGlyph& g : layout().glyphs)
        painter.drawQuad(&g.glyph->texture, true, {g.x, g.y, g.width, g.height}, kWhite);
}

void TextField::Dispose() {
    // The glyph pointers go first, before the references that keep their fonts alive.
    layout_ = {};
    laidOutWith_.reset();
    givenFont_.reset();
    DisplayObject::Dispose();
}

}  // namespace tavorin::platform::display
