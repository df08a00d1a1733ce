#pragma once

#include <string>
#include <vector>

#include "platform/display/Rectangle.hpp"

namespace tavorin::platform::display {

class BitmapFont;
struct BitmapChar;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextOptions {
    float width = 0;   // the box, in points
    float height = 0;
    float fontSize = 12;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool wordWrap = true;
    // Shrinks the size one point at a time until the text fits the box; a word is then
    // never broken across lines, the text gets smaller instead.
    bool autoScale = false;
    bool kerning = true;
    float leading = 0;  // extra points between lines
};

// A glyph placed in the box's coordinates.
struct PlacedGlyph {
    const BitmapChar* glyph = nullptr;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int line = 0;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;  // only glyphs with something to draw
    float fontSize = 0;               // the size used (smaller than asked for after autoScale)
    int lines = 0;
    Rectangle textBounds;  // the area the glyphs cover
    bool fits = true;
};

// Lays a text out in a box with a bitmap font: explicit line breaks ("\n", "\r\n"), word
// wrap at spaces (a single word longer than a line is broken between characters), kerning,
// leading, alignment and auto-scaling.
class TextLayout {
public:
    static TextLayoutResult arrange(const BitmapFont& font, const std::u32string& text, const TextOptions& options);

private:
    struct Line;
    static TextLayoutResult arrangeAt(const BitmapFont& font, const std::u32string& text, const TextOptions& options,
                                      float fontSize);
    static std::vector<Line> breakLines(const BitmapFont& font, const std::u32string& text, const TextOptions& options,
                                        float scale);
};

}  // namespace tavorin::platform::display
