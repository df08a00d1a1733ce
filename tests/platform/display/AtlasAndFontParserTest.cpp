/*
 * Feeds atlas and font XML to the parsers and checks the regions, metrics and glyphs that come
 * out. Files are written to a temporary folder, except in the last test, which parses strings. Two
 * tables of broken input pair each document with the single log line it must cause and with
 * whether a result comes back. Together they fix the policy: a bad entry is dropped and the rest
 * kept, while a bad document, root, required header or image yields null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayTestSupport.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/XmlFile.hpp"

using namespace tavorin::platform::display;

// The canvas supplies the SDL renderer that textures are created for, and the folder holds the
// images that the XML refers to by relative name.
class ParserTest : public ::testing::Test {
protected:
    support::SoftwareCanvas canvas{16, 16};
    support::TempDir dir;

    // Runs `load`, expects exactly one log line containing `part`, and hands back the result.
    template <class Load>
    static auto expectOneLogLine(const std::string& part, Load load) {
        // Capturing starts just before the load and ends on return, so fixture writes and later
        // lookups can't affect the count.
        support::LogCapture log;
        auto result = load();
        // The total is checked as well as the match, so a fault that also sets off a follow-up
        // message fails the test.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count(part), 1) << (log.lines().empty() ? "(nothing logged)" : log.lines()[0]);
        return result;
    }
};

TEST_F(ParserTest, AtlasRegionsFramesPivotsAndPrefixQueries) {
    dir.writePng("ui/theme.png", 64, 32, {255, 255, 255, 255});
    const std::string xml = dir.write("ui/theme.xml", R"(<TextureAtlas imagePath="theme.png">
  <SubTexture name="walk_02" x="16" y="0" width="16" height="16"/>
  <SubTexture name="walk_01" x="0" y="0" width="16" height="16" frameX="-2" frameY="-3" frameWidth="20" frameHeight="22"/>
  <SubTexture name="button" x="32" y="0" width="32" height="32" pivotX="16" pivotY="8"/>
</TextureAtlas>)");
    // Scale 2 means two image pixels to a point, so the sizes, frame offsets and pivots read below
    // are half the numbers in the XML.
    const auto atlas = TextureAtlas::fromFile(canvas.sdl(), xml, 2);
    ASSERT_NE(atlas, nullptr);
    // Names come back sorted although the file lists walk_02 first. Textures picked by prefix
    // follow the same order, which lets numbered names serve as animation frames.
    EXPECT_EQ(atlas->getNames(), (std::vector<std::string>{"button", "walk_01", "walk_02"}));
    EXPECT_EQ(atlas->getNames("walk"), (std::vector<std::string>{"walk_01", "walk_02"}));
    const auto frames = atlas->getTextures("walk_");
    ASSERT_EQ(frames.size(), 2u);
    // A trimmed region reports the width of its frame, 20 / 2 = 10, rather than that of its own 16
    // pixels, which would be 8.
    EXPECT_FLOAT_EQ(frames[0].width(), 10);  // the frame 20 px at scale 2
    EXPECT_FLOAT_EQ(frames[0].frame()->y, -1.5f);
    EXPECT_FLOAT_EQ(frames[1].width(), 8);
    // Regions stay in image pixels: x is still 16 at scale 2, while the width of the same texture
    // is given in points.
    EXPECT_FLOAT_EQ(frames[1].region().x, 16);
    EXPECT_FLOAT_EQ(atlas->getPivot("button")->x, 8);
    // A region without pivot attributes has no pivot at all, which differs from a pivot at (0, 0).
    EXPECT_FALSE(atlas->getPivot("walk_01").has_value());
    // An unknown name gives an empty texture, so callers test empty() and not a null pointer.
    EXPECT_TRUE(atlas->getTexture("nothing").empty());
}

TEST_F(ParserTest, BrokenAtlasesLogOneLineNamingTheFileAndPlaceAndLoadTheRest) {
    const std::string good = R"(<SubTexture name="good" x="0" y="0" width="4" height="4"/>)";
    const struct Case {
        const char* name;
        std::string xml;
        bool loads;        // an atlas comes back
        const char* logged;  // the one log line contains this
    } cases[] = {
        {"missing width", "<TextureAtlas imagePath=\"a.png\">\n" + good + "\n<SubTexture name=\"b\" x=\"0\" y=\"0\" height=\"4\"/>\n</TextureAtlas>",
         true, "a.xml, line 3, <SubTexture>: missing attribute 'width'"},
        {"outside", "<TextureAtlas imagePath=\"a.png\">\n<SubTexture name=\"wide\" x=\"10\" y=\"0\" width=\"10\" height=\"4\"/>\n" + good + "</TextureAtlas>",
         true, "line 2, <SubTexture>: region 'wide' (10, 0, 10 x 4) reaches outside the 16 x 16 image"},
        {"not a number", "<TextureAtlas imagePath=\"a.png\">" + good + "<SubTexture name=\"n\" x=\"abc\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>",
         true, "attribute 'x' is not a number: 'abc'"},
        {"no name", "<TextureAtlas imagePath=\"a.png\">" + good + "<SubTexture x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>",
         true, "missing attribute 'name'"},
        {"twice", "<TextureAtlas imagePath=\"a.png\">" + good + good + "</TextureAtlas>", true,
         "region 'good' appears twice"},
        {"malformed", "<TextureAtlas imagePath=\"a.png\">\n" + good + "\n<SubTexture name=\"x\"\n</TextureAtlas>", false,
         "a.xml, line 4: malformed XML"},
        {"wrong root", "<Atlas imagePath=\"a.png\">" + good + "</Atlas>", false, "the root element is not <TextureAtlas>"},
        {"no image path", "<TextureAtlas>" + good + "</TextureAtlas>", false, "missing attribute 'imagePath'"},
        {"image missing", "<TextureAtlas imagePath=\"gone.png\">" + good + "</TextureAtlas>", false,
         "gone.png: cannot read the image"},
    };
    dir.writePng("a.png", 16, 16, {255, 0, 0, 255});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case overwrites the same a.xml beside one a.png, so the expected messages can name
        // a fixed file.
        dir.write("a.xml", c.xml);
        const auto atlas = expectOneLogLine(c.logged, [&] { return TextureAtlas::fromFile(canvas.sdl(), dir.file("a.xml")); });
        EXPECT_EQ(atlas != nullptr, c.loads);
        if (atlas) {
            EXPECT_EQ(atlas->getNames(), std::vector<std::string>{"good"});
        }
    }
    // A file that can't be opened takes the same route as a broken one: one line in the log and a
    // null result.
    EXPECT_EQ(expectOneLogLine("absent.xml: cannot open the file",
                               [&] { return TextureAtlas::fromFile(canvas.sdl(), dir.file("absent.xml")); }),
              nullptr);
}

TEST_F(ParserTest, FontMetricsGlyphsAndKerning) {
    dir.writePng("mini.png", 128, 128, {255, 255, 255, 255});
    const std::string path = dir.write("mini.fnt", support::miniFontXml());
    const auto font = BitmapFont::fromFile(canvas.sdl(), path, 2);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->face(), "Mini");
    // The font is loaded at scale 2, so all its metrics are halved: size 10 / 2 = 5 and line
    // height 12 / 2 = 6, then advance 10 / 2 = 5 and glyph width 8 / 2 = 4.
    EXPECT_FLOAT_EQ(font->size(), 5);  // points: pixels / 2
    EXPECT_FLOAT_EQ(font->lineHeight(), 6);
    const BitmapChar* zhe = font->glyph(U'\u0416');
    ASSERT_NE(zhe, nullptr);
    EXPECT_FLOAT_EQ(zhe->xAdvance, 5);
    EXPECT_FLOAT_EQ(zhe->texture.width(), 4);
    // The XML kerns 65, 86 by -2 pixels, which is -1 point. The pair is ordered: V before A has no
    // entry and gives 0.
    EXPECT_FLOAT_EQ(font->kerning(U'A', U'V'), -1);
    EXPECT_FLOAT_EQ(font->kerning(U'V', U'A'), 0);
    support::LogCapture log;
    // A character without a glyph gives null, and the lookup itself writes the log line. Text
    // drawn every frame would flood the log if the second lookup wrote it again.
    EXPECT_EQ(font->glyph(U'\u2603'), nullptr);
    EXPECT_EQ(font->glyph(U'\u2603'), nullptr);
    EXPECT_EQ(log.count("has no glyph for U+2603"), 1);  // once per font and character
}

TEST_F(ParserTest, BrokenFontsLogOneLineNamingTheFileAndPlaceAndLoadTheRest) {
    const std::string head = "<font>\n<info face=\"F\" size=\"10\"/>\n<common lineHeight=\"12\" base=\"10\"/>\n"
                             "<pages><page id=\"0\" file=\"p.png\"/></pages>\n";
    const std::string good = "<char id=\"65\" x=\"0\" y=\"0\" width=\"8\" height=\"8\" xadvance=\"9\"/>\n";
    // In the first case the glyph spans x 10 to 18 on a 16-pixel page, and its decimal id 66 is
    // reported as U+0042. Some cases have no <info> and still expect a single line, so that
    // element is optional, while <common>, its lineHeight and a page are not.
    const struct Case {
        const char* name;
        std::string xml;
        bool loads;
        const char* logged;
    } cases[] = {
        {"glyph outside its page", head + "<chars>\n" + good + "<char id=\"66\" x=\"10\" y=\"0\" width=\"8\" height=\"8\" xadvance=\"9\"/>\n</chars></font>",
         true, "f.fnt, line 7, <char>: glyph U+0042 lies outside its 16 x 16 page"},
        {"missing xadvance", head + "<chars>" + good + "<char id=\"66\" x=\"0\" y=\"0\" width=\"8\" height=\"8\"/></chars></font>", true,
         "missing attribute 'xadvance'"},
        {"not a character", head + "<chars>" + good + "<char id=\"-5\" x=\"0\" y=\"0\" width=\"8\" height=\"8\" xadvance=\"1\"/></chars></font>",
         true, "id '-5' is not a character code"},
        {"kerning without amount", head + "<chars>" + good + "</chars><kernings><kerning first=\"65\" second=\"65\"/></kernings></font>",
         true, "<kerning>: missing attribute 'amount'"},
        {"no common", "<font><pages><page id=\"0\" file=\"p.png\"/></pages><chars>" + good + "</chars></font>", false,
         "missing element <common>"},
        {"no line height", "<font><common base=\"3\"/><pages><page id=\"0\" file=\"p.png\"/></pages></font>", false,
         "<common>: missing attribute 'lineHeight'"},
        {"no page", "<font><common lineHeight=\"12\"/><chars>" + good + "</chars></font>", false, "no <page id=\"0\""},
        {"page image missing", "<font><common lineHeight=\"12\"/><pages><page id=\"0\" file=\"nope.png\"/></pages></font>",
         false, "nope.png: cannot read the image"},
        {"malformed", head + "<chars>\n<char id=\"65\"\n</font>", false, "f.fnt, line 7: malformed XML"},
        {"wrong root", "<fnt><common lineHeight=\"12\"/><pages><page id=\"0\" file=\"p.png\"/></pages></fnt>", false,
         "the root element is not <font>"},
    };
    dir.writePng("p.png", 16, 16, {255, 255, 255, 255});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("f.fnt", c.xml);
        const auto font = expectOneLogLine(c.logged, [&] { return BitmapFont::fromFile(canvas.sdl(), dir.file("f.fnt")); });
        EXPECT_EQ(font != nullptr, c.loads);
        if (font) {
            // Id 65 is the letter A, the intact entry that must survive its broken neighbour.
            EXPECT_NE(font->glyph(U'A'), nullptr);
        }
    }
}

TEST_F(ParserTest, AFontPageMayBeAnAtlasRegion) {
    Bitmap sheet(32, 32);
    const auto xml = XmlFile::parse(R"(<TextureAtlas imagePath="s.png"><SubTexture name="glyphs" x="16" y="16" width="16" height="16"/></TextureAtlas>)",
                                    "s.xml");
    // Built straight from a texture, so the imagePath in the XML is never opened; no s.png exists.
    TextureAtlas atlas(Texture::fromBitmap(canvas.sdl(), sheet), *xml);
    const auto fnt = XmlFile::parse("<font><common lineHeight=\"8\"/><chars><char id=\"65\" x=\"8\" y=\"8\" width=\"8\" "
                                    "height=\"8\" xadvance=\"8\"/></chars></font>",
                                    "g.fnt");
    // The page is passed in, so this font needs no <pages> element, unlike one loaded with
    // fromFile.
    const auto font = BitmapFont::fromXml(*fnt, atlas.getTexture("glyphs"));
    ASSERT_NE(font, nullptr);
    // The region starts at 16 and the glyph at 8 within it: 16 + 8 = 24. Its right edge is 24 + 8
    // = 32, the full width of the sheet, so u1 is 1.
    EXPECT_FLOAT_EQ(font->glyph(U'A')->texture.region().x, 24);  // inside the region, not the sheet
    EXPECT_FLOAT_EQ(font->glyph(U'A')->texture.u1(), 1.0f);
    EXPECT_FLOAT_EQ(font->size(), 8);  // no size given: the line height
}
