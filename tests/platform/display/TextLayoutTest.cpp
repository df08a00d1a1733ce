/*
 * Checks where glyphs land when text is arranged in a box, how UTF-8 is decoded and how text
 * fields find their fonts. Text is decoded to code points and laid out with a small font of round
 * metrics, so the expected positions can be worked out by hand. Glyph positions are compared as
 * short strings. Nothing is rendered; the canvas is there to supply the font's texture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include <string>
#include <vector>

#include "DisplayTestSupport.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextLayout.hpp"
#include "platform/display/Utf8.hpp"
#include "platform/display/XmlFile.hpp"

using namespace tavorin::platform::display;

// The mini font: glyphs 8 x 10 at offset (1, 2), advance 10, space 5, size 10, line 12.
class TextLayoutTest : public ::testing::Test {
protected:
    support::SoftwareCanvas canvas{16, 16};
    std::shared_ptr<BitmapFont> font =
        BitmapFont::fromXml(*XmlFile::parse(support::miniFontXml(), "mini.fnt"), canvas.solid(128, 128, {255, 255, 255, 255}));

    // The registry outlives the test; its fonts must not outlive the renderer.
    void TearDown() override { FontRegistry::remove("Mini"); }

    TextLayoutResult arrange(const std::string& text, TextOptions options) {
        return TextLayout::arrange(*font, Utf8::decode(text), options);
    }
    static TextOptions box(float w, float h, HAlign ha = HAlign::Left, VAlign va = VAlign::Top) {
        TextOptions o;
        o.width = w;
        o.height = h;
        // The font's own size, so at this setting its metrics apply unscaled.
        o.fontSize = 10;
        o.hAlign = ha;
        o.vAlign = va;
        return o;
    }
    // "x,y" of each glyph, rounded to a tenth.
    static std::vector<std::string> positions(const TextLayoutResult& r) {
        std::vector<std::string> out;
        for (const auto& g : r.glyphs) {
            char text[32];
            // Rounding absorbs float error, and %g drops trailing zeros, so 1.0 prints as 1.
            std::snprintf(text, sizeof text, "%g,%g", std::round(g.x * 10) / 10, std::round(g.y * 10) / 10);
            out.emplace_back(text);
        }
        return out;
    }
};

TEST_F(TextLayoutTest, AlignmentPlacesTheLineInTheBox) {
    const struct {
        HAlign h;
        VAlign v;
        std::vector<std::string> expected;
    } cases[] = {
        {HAlign::Left, VAlign::Top, {"1,2", "11,2"}},
        {HAlign::Center, VAlign::Center, {"41,21", "51,21"}},  // 20 wide, 12 high in 100 x 50
        {HAlign::Right, VAlign::Bottom, {"81,40", "91,40"}},
    };
    // Centred, the line starts at (100 - 20) / 2 = 40 and (50 - 12) / 2 = 19; the glyph offset (1,
    // 2) makes that 41,21. At the bottom right it starts at 80 and 38, giving 81,40.
    for (const auto& c : cases) EXPECT_EQ(positions(arrange("AB", box(100, 50, c.h, c.v))), c.expected);
    // Trailing spaces don't count for the line's width.
    EXPECT_EQ(positions(arrange("AB  ", box(100, 50, HAlign::Right))), (std::vector<std::string>{"81,2", "91,2"}));
    // Twice the size: everything scales.
    TextOptions big = box(100, 50);
    big.fontSize = 20;
    const auto r = arrange("AB", big);
    EXPECT_EQ(positions(r), (std::vector<std::string>{"2,4", "22,4"}));
    EXPECT_FLOAT_EQ(r.glyphs[0].width, 16);
    // Bounds run from the first glyph's left edge at 2 to the last one's right edge at 22 + 16 =
    // 38, not over the full advance of 40.
    EXPECT_FLOAT_EQ(r.textBounds.width, 36);
}

TEST_F(TextLayoutTest, KerningLeadingAndLineBreaks) {
    // The pair AV is kerned by -2, which moves V from 11 to 9.
    EXPECT_EQ(positions(arrange("AV", box(100, 50))), (std::vector<std::string>{"1,2", "9,2"}));
    TextOptions plain = box(100, 50);
    plain.kerning = false;
    EXPECT_EQ(positions(arrange("AV", plain)), (std::vector<std::string>{"1,2", "11,2"}));

    // A carriage return with a line feed counts as one break, so C is on the third line at 2 x 12
    // + 2 = 26.
    const auto r = arrange("A\nB\r\nC", box(100, 50));
    EXPECT_EQ(positions(r), (std::vector<std::string>{"1,2", "1,14", "1,26"}));
    EXPECT_EQ(r.lines, 3);
    TextOptions spaced = box(100, 50);
    // Leading is added to the line height: 12 + 3 + 2 = 17.
    spaced.leading = 3;
    EXPECT_EQ(positions(arrange("A\nB", spaced)), (std::vector<std::string>{"1,2", "1,17"}));
}

TEST_F(TextLayoutTest, WordWrapBreaksAtSpacesAndSplitsOnlyWordsLongerThanALine) {
    // "AB CD " is 45 wide up to D's right edge at 44; E would end at 59.
    const auto r = arrange("AB CD EF", box(45, 100));
    // Spaces yield no glyph entries, so index 4 is E, the first glyph of the second line; lines
    // count from 0.
    EXPECT_EQ(positions(r), (std::vector<std::string>{"1,2", "11,2", "26,2", "36,2", "1,14", "11,14"}));
    EXPECT_EQ(r.glyphs[4].line, 1);

    const auto longWord = arrange("ABCDEFGH", box(35, 100));
    // C's right edge is at 29, but D's would be at 39, past the 35 available, so three letters fit
    // on a line.
    EXPECT_EQ(longWord.lines, 3);  // ABC / DEF / GH
    EXPECT_EQ(positions(longWord)[3], "1,14");

    TextOptions single = box(45, 100);
    single.wordWrap = false;
    EXPECT_EQ(arrange("AB CD EF", single).lines, 1);
}

TEST_F(TextLayoutTest, AutoScaleShrinksUntilTheTextFits) {
    TextOptions o = box(35, 100);
    o.autoScale = true;
    auto r = arrange("ABCDEFGH", o);  // 80 wide at size 10: size 4 makes it 32
    // 35 / 80 would allow a size of about 4.375, yet the result is the whole size 4; size 5 would
    // need 40.
    EXPECT_FLOAT_EQ(r.fontSize, 4);
    EXPECT_EQ(r.lines, 1);  // shrunk, not split
    EXPECT_TRUE(r.fits);

    o = box(100, 30);
    o.autoScale = true;
    r = arrange("A\nB\nC\nD", o);  // 48 high at size 10; 4 lines of 7.2 at size 6
    // Size 7 would need 4 x 8.4 = 33.6, more than the 30 available, while size 6 needs 28.8.
    EXPECT_FLOAT_EQ(r.fontSize, 6);
    EXPECT_LE(r.textBounds.bottom(), 30);

    o = box(100, 30);
    o.autoScale = true;
    EXPECT_FLOAT_EQ(arrange("AB", o).fontSize, 10);  // fits already: never grows
}

TEST_F(TextLayoutTest, Utf8TextFindsLatinAndCyrillicGlyphsAndMarksBrokenBytes) {
    EXPECT_EQ(Utf8::decode("A\xC3\xA9\xC5\x82\xD0\x96\xD0\x81"), (std::u32string{U'A', 0xE9, 0x142, 0x416, 0x401}));
    EXPECT_EQ(Utf8::decode("\xC3"), std::u32string{0xFFFD});              // cut short
    // Each rejected byte gives its own replacement mark and decoding goes on after it, so the
    // exclamation mark survives.
    EXPECT_EQ(Utf8::decode("\xC0\xAF!"), (std::u32string{0xFFFD, 0xFFFD, U'!'}));  // overlong
    EXPECT_EQ(Utf8::decode("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));  // a surrogate
    EXPECT_EQ(Utf8::decode("\xF0\x9F\x98\x80"), std::u32string{0x1F600});

    EXPECT_EQ(arrange("é ł Ж Ё", box(200, 50)).glyphs.size(), 4u);
    support::LogCapture log;
    // A character without a glyph is left out and the rest is still laid out. The second call must
    // not log it again.
    EXPECT_EQ(arrange("A☃B", box(200, 50)).glyphs.size(), 2u);
    EXPECT_EQ(arrange("A☃B", box(200, 50)).glyphs.size(), 2u);
    EXPECT_EQ(log.count("no glyph for U+2603"), 1);
}

TEST_F(TextLayoutTest, TextFieldsFindFontsByNameAndResizeTheirBox) {
    FontRegistry::add("Mini", font);
    TextField field(100, 50, "AB", "Mini", 10);
    field.setHAlign(HAlign::Left);
    field.setVAlign(VAlign::Top);
    EXPECT_EQ(positions(field.layout()), (std::vector<std::string>{"1,2", "11,2"}));
    field.setWidth(200);
    field.setHAlign(HAlign::Right);
    EXPECT_FLOAT_EQ(field.scaleX(), 1);  // the box grew, the glyphs did not
    EXPECT_FLOAT_EQ(field.width(), 200);
    // The text is 20 wide, so it starts at 180 in the wider box, and the offset of 1 makes that
    // 181.
    EXPECT_EQ(positions(field.layout())[0], "181,2");
    field.setText("A");
    EXPECT_EQ(field.layout().glyphs.size(), 1u);

    support::LogCapture log;
    TextField lost(100, 50, "AB", "Unknown", 10);
    // An unknown font gives an empty layout instead of failing, and asking twice logs the name
    // once.
    EXPECT_TRUE(lost.layout().glyphs.empty());
    EXPECT_TRUE(lost.layout().glyphs.empty());
    EXPECT_EQ(log.count("no bitmap font named 'Unknown'"), 1);
    FontRegistry::remove("Mini");
    EXPECT_EQ(FontRegistry::get("Mini"), nullptr);
}
