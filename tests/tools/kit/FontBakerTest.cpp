/*
 * Bakes glyphs from a system font into a page image with a description, and checks that the two
 * agree on position, size, advance and kerning. Failures take two forms: a character the font
 * lacks is listed in the result, while an unusable font file, charset or style name throws. The
 * last test bakes nothing and reads the font descriptions already built for the application in
 * both scales.
 */
#include "kit/FontBaker.hpp"
#include "kit/ToolError.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace tavorin::tools::kit;

namespace {

// The tests that bake need this font at exactly this path.
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The folder may be nested: "1x/ru" with BM_Roboto ends in fonts/1x/ru/BM_Roboto.xml.
std::string fontPath(const std::string& folder, const std::string& name) {
    return std::string(TAVORIN_APP_DIR) + "/assets/ui/fonts/" + folder + "/" + name + ".xml";
}

void expectInsidePage(const BitmapFont& font) {
    for (const FontChar& c : font.chars) {
        EXPECT_GE(c.x, 0) << c.id;
        EXPECT_GE(c.y, 0) << c.id;
        // The right and bottom edges are exclusive, so a glyph may end exactly at the page size.
        EXPECT_LE(c.x + c.width, font.scaleW) << c.id;
        EXPECT_LE(c.y + c.height, font.scaleH) << c.id;
    }
}

}  // namespace

TEST(FontBaker, BakesAccentedAndCyrillicGlyphsWithSaneMetrics) {
    BakedFont baked = FontBaker::bake({kDejaVu, "Sample", 32, GlyphStyle::Plain, FontBaker::charset("latin+cyrillic")});
    EXPECT_TRUE(baked.missing.empty());
    const BitmapFont& font = baked.font;
    EXPECT_GT(font.base, 0);
    EXPECT_LT(font.base, font.lineHeight);
    EXPECT_GE(font.lineHeight, 32);
    expectInsidePage(font);
    // "Ёжик", "Ça", "Łódź", "№": every letter present, drawn and advancing.
    for (int id : {0x401, 0x436, 0x438, 0x43A, 0xC7, 0x61, 0x141, 0xF3, 0x64, 0x17A, 0x2116}) {
        const FontChar* c = font.find(id);
        ASSERT_TRUE(c) << "U+" << std::hex << id;
        EXPECT_GT(c->xadvance, 0);
        EXPECT_GT(c->width, 2);
    }
    // Capitals sit on the baseline; "g" hangs below it; the accent of "Ё" rises above "Е".
    const FontChar* capital = font.find('H');
    // yoffset counts down from the top of the line, so adding the height gives the glyph's lower
    // edge. The tolerance accepts an edge from base to base + 2.
    EXPECT_NEAR(capital->yoffset + capital->height, font.base + 1, 1);
    EXPECT_GT(font.find('g')->yoffset + font.find('g')->height, font.base + 3);
    // A smaller yoffset means a higher top edge.
    EXPECT_LT(font.find(0x401)->yoffset, font.find(0x415)->yoffset);
    // A plain glyph is white (text formats tint it); its ink is where the description says.
    const FontChar* h = font.find('H');
    int inked = 0;
    for (int y = h->y; y < h->y + h->height; ++y) {
        for (int x = h->x; x < h->x + h->width; ++x) {
            const Rgba p = baked.page.pixel(x, y);
            // Partly transparent pixels are passed over; the colour is compared on fully opaque
            // ones alone.
            if (p.a == 255) {
                ++inked;
                EXPECT_EQ(p, (Rgba{255, 255, 255, 255}));
            }
        }
    }
    // Without a minimum count, an empty glyph would pass, since the loop would have compared
    // nothing.
    EXPECT_GT(inked, 40);
}

TEST(FontBaker, KerningComesFromTheFont) {
    BakedFont baked = FontBaker::bake({kDejaVu, "Sample", 40, GlyphStyle::Plain, FontBaker::charset("ascii")});
    const auto av = baked.font.kernings.find({'A', 'V'});
    ASSERT_NE(av, baked.font.kernings.end());
    // A negative amount pulls the V closer to the A. A pair that needs no adjustment, such as H
    // with H, has no entry at all.
    EXPECT_LT(av->second, 0);
    EXPECT_EQ(baked.font.kernings.count({'H', 'H'}), 0u);
}

TEST(FontBaker, MissingGlyphsAndBadInputsAreReported) {
    // One unavailable character must not stop the bake: the A beside it is still produced and the
    // other is reported by its code point.
    BakedFont baked = FontBaker::bake({kDejaVu, "Sample", 16, GlyphStyle::Plain, {'A', 0x1F9A0}});
    ASSERT_EQ(baked.missing.size(), 1u);
    EXPECT_EQ(baked.missing[0], 0x1F9A0);
    EXPECT_TRUE(baked.font.find('A'));
    EXPECT_THROW(FontBaker::bake({"/nonexistent.ttf", "X", 16, GlyphStyle::Plain, {'A'}}), ToolError);
    EXPECT_THROW(FontBaker::charset("klingon"), ToolError);
    EXPECT_THROW(GlyphPainter::styleNamed("wobbly"), ToolError);
}

TEST(FontBaker, StyledGlyphsGrowByTheirMarginAndKeepTheirAdvance) {
    const std::vector<int> letters{'O'};
    BakedFont plain = FontBaker::bake({kDejaVu, "P", 48, GlyphStyle::Plain, letters});
    BakedFont bevel = FontBaker::bake({kDejaVu, "B", 48, GlyphStyle::Bevel, letters});
    const FontChar* p = plain.font.find('O');
    const FontChar* b = bevel.font.find('O');
    // The margin is added on every side. If the styles differed by 3 pixels, the glyph would be 6
    // wider and start 3 further left, while the advance stays the same so that text keeps its
    // spacing.
    const int grow = GlyphPainter(GlyphStyle::Bevel, 48).margin() - GlyphPainter(GlyphStyle::Plain, 48).margin();
    EXPECT_EQ(b->width, p->width + 2 * grow);
    EXPECT_EQ(b->xoffset, p->xoffset - grow);
    EXPECT_EQ(b->xadvance, p->xadvance);
    // The bevelled rim is dark, the face light.
    const Rgba rim = bevel.page.pixel(b->x + 1, b->y + b->height / 2);
    EXPECT_LT(rim.r + rim.g + rim.b, 120);
}

TEST(FontBaker, BuiltFontsCoverTheirLanguages) {
    
    for (const char* folder : {"1x", "2x"}) {
        for (const char* name : {"BM_Prototype", "BM_Prototype_Bevel", "BM_Prototype_Metal", "BM_Roboto"}) {
            const BitmapFont latin = BitmapFont::readXml(fontPath(folder, name));
            // The Russian copy has the same file name in a subfolder and also carries Latin
            // letters, which is why T and U+00C7 are looked up in both.
            const BitmapFont russian = BitmapFont::readXml(fontPath(std::string(folder) + "/ru", name));
            EXPECT_EQ(latin.face, name);
            EXPECT_EQ(latin.pageFile, std::string(name) + ".png");
            expectInsidePage(latin);
            expectInsidePage(russian);
            for (int id : {int{'T'}, 0xC7, 0x141, 0x17A}) EXPECT_TRUE(latin.find(id)) << folder << name << id;
            for (int id : {0x401, 0x436, 0x44F, int{'T'}, 0xC7}) EXPECT_TRUE(russian.find(id)) << folder << name << id;
            EXPECT_FALSE(latin.find(0x436)) << "Cyrillic belongs to the Russian copy";
        }
        for (const char* name : {"BM_Digital", "BM_Digital_Blue"}) {
            const BitmapFont digital = BitmapFont::readXml(fontPath(folder, name));
            for (int id = '0'; id <= '9'; ++id) ASSERT_TRUE(digital.find(id)) << name << char(id);
            // Counters line digits up in cells: every digit advances alike.
            EXPECT_EQ(digital.find('1')->xadvance, digital.find('8')->xadvance);
        }
    }
    // The 2x size must be exactly double.
    EXPECT_EQ(BitmapFont::readXml(fontPath("2x", "BM_Prototype")).size,
              2 * BitmapFont::readXml(fontPath("1x", "BM_Prototype")).size);
}
