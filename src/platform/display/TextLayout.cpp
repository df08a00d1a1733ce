/*
 * Turns a string into positioned glyph quads. arrange picks the font size, arrangeAt aligns the
 * lines and measures the fit, and breakLines splits the text. Line breaking works in the font's
 * own units, and arrangeAt multiplies by the scale afterwards, so the two must not be mixed.
 */
#include "platform/display/TextLayout.hpp"

#include <algorithm>
#include <limits>

#include "platform/display/BitmapFont.hpp"

namespace tavorin::platform::display {

namespace {

// Layout arithmetic in floats: a text that fits exactly must not count as too wide.
constexpr float kSlack = 0.01f;

struct Item {
    const BitmapChar* glyph;
    char32_t id;
    float pen;  // where the glyph's advance starts, in font points
};

}  // namespace

struct TextLayout::Line {
    std::vector<Item> items;

    // Up to the advance of the last glyph that is not a space, so trailing spaces don't
    // push right-aligned or centred text off its place.
    float width() const {
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->id != U' ') return it->pen + it->glyph->xAdvance;
        return 0;
    }
};

std::vector<TextLayout::Line> TextLayout::breakLines(const BitmapFont& font, const std::u32string& text,
                                                     const TextOptions& options, float scale) {
    // The box is converted to font units: 100 points at scale 0.5 leave room for 200. Without word
    // wrap the limit is infinite and only explicit breaks start a line.
    const float maxWidth = options.wordWrap ? options.width / scale + kSlack : std::numeric_limits<float>::infinity();
    // Starts with one line, so even an empty text counts as one line high.
    std::vector<Line> lines(1);
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t cp : text) {
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            lines.emplace_back();
            pen = 0;
            // Forgetting the previous character prevents kerning across the line break.
            previous = 0;
            continue;
        }
        const BitmapChar* glyph = font.glyph(cp);
        // A character the font lacks takes no room and leaves previous alone, so its neighbours
        // are kerned as if adjacent.
        if (glyph == nullptr) continue;
        if (options.kerning && previous != 0) pen += font.kerning(previous, cp);
        // Tests the glyph's right edge rather than its advance. Spaces never overflow; they may
        // hang past the box, where width() ignores them at the line's end.
        const bool overflows = cp != U' ' && pen + glyph->xOffset + glyph->texture.width() > maxWidth;
        if (overflows && !lines.back().items.empty()) {
            auto& items = lines.back().items;
            const auto space = std::find_if(items.rbegin(), items.rend(), [](const Item& i) { return i.id == U' '; });
            if (space != items.rend()) {
                // Carry the word begun after the last space over to a new line.
                const auto firstMoved = space.base();
                // With a space at 10, a word starting at 14 and the pen at 24, base is 14: the
                // word moves to 0 and the pen to 10. When the space is the last item nothing
                // moves, and base equals the pen, so the new line starts at 0.
                const float base = firstMoved != items.end() ? firstMoved->pen : pen;
                std::vector<Item> moved(firstMoved, items.end());
                items.erase(firstMoved, items.end());
                for (Item& item : moved) item.pen -= base;
                pen -= base;
                lines.emplace_back().items = std::move(moved);
            } else if (!options.autoScale) {
                // One word wider than the line: break it between characters. With
                // autoScale it stays whole and the line's width makes the text shrink.
                lines.emplace_back();
                pen = 0;
            }
        }
        lines.back().items.push_back({glyph, cp, pen});
        pen += glyph->xAdvance;
        previous = cp;
    }
    return lines;
}

TextLayoutResult TextLayout::arrangeAt(const BitmapFont& font, const std::u32string& text, const TextOptions& options,
                                       float fontSize) {
    TextLayoutResult result;
    result.fontSize = fontSize;
    // arrange has already refused sizes of zero or less, so neither this division nor the one by
    // scale in breakLines meets a zero.
    const float scale = fontSize / font.size();
    const std::vector<Line> lines = breakLines(font, text, options, scale);
    const float lineHeight = font.lineHeight() * scale;
    const auto count = static_cast<float>(lines.size());
    // Leading counts only between lines: three lines of 20 with a leading of 5 make 3 * 20 + 2 * 5
    // = 70.
    const float textHeight = count * lineHeight + (count - 1) * options.leading;
    result.lines = static_cast<int>(lines.size());
    result.fits = textHeight <= options.height + kSlack;

    float top = 0;
    // Text taller than its box gets a negative top: 70 in a box of 50 starts at -10 when centred,
    // or at -20 when aligned to the bottom.
    if (options.vAlign == VAlign::Center) top = (options.height - textHeight) / 2;
    if (options.vAlign == VAlign::Bottom) top = options.height - textHeight;
    bool first = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float width = lines[i].width() * scale;
        result.fits = result.fits && width <= options.width + kSlack;
        float left = 0;
        if (options.hAlign == HAlign::Center) left = (options.width - width) / 2;
        if (options.hAlign == HAlign::Right) left = options.width - width;
        const float lineTop = top + static_cast<float>(i) * (lineHeight + options.leading);
        for (const Item& item : lines[i].items) {
            const Texture& t = item.glyph->texture;
            // Glyphs without an area have already moved the pen in breakLines, so skipping them
            // keeps the spacing.
            if (t.width() <= 0 || t.height() <= 0) continue;
            const PlacedGlyph placed{item.glyph, left + (item.pen + item.glyph->xOffset) * scale,
                                     lineTop + item.glyph->yOffset * scale, t.width() * scale, t.height() * scale,
                                     static_cast<int>(i)};
            const Rectangle box{placed.x, placed.y, placed.width, placed.height};
            // The first box replaces the default rectangle, which therefore never takes part in
            // the union.
            result.textBounds = first ? box : result.textBounds.unionWith(box);
            first = false;
            result.glyphs.push_back(placed);
        }
    }
    return result;
}

TextLayoutResult TextLayout::arrange(const BitmapFont& font, const std::u32string& text, const TextOptions& options) {
    // Returns an empty result with zero lines that still reports fits as true.
    if (font.size() <= 0 || options.fontSize <= 0) return {};
    float size = options.fontSize;
    TextLayoutResult result = arrangeAt(font, text, options, size);
    while (options.autoScale && !result.fits && size > 1) {
        // Each step lays everything out again, since a smaller size can wrap differently. The
        // clamp turns 1.5 into 1, which ends the loop; the text at size 1 is returned even if it
        // does not fit.
        size = std::max(1.0f, size - 1);
        result = arrangeAt(font, text, options, size);
    }
    return result;
}

}  // namespace tavorin::platform::display
