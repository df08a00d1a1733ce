/*
 * Turns a TrueType font into one page image and its metrics. For each code point FreeType renders
 * a coverage bitmap, maskOf pads it, GlyphPainter colours it and AtlasBuilder collects the result.
 * Places on the page are known only after the builder has run, so bake fills in x and y in a
 * second pass. The face stays open to the end because kerning is read from it last.
 */
#include "kit/FontBaker.hpp"

#include "kit/AtlasBuilder.hpp"
#include "kit/GlyphMask.hpp"
#include "kit/ToolError.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace tavorin::tools::kit {

namespace {

// Closes the face before the library it belongs to; FT_Done_FreeType also destroys the library's
// remaining faces, so the reverse order would leave a dangling face.
struct FaceDeleter {
    FT_Library library;
    void operator()(FT_Face face) const {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceDeleter>;

FacePtr openFace(const FontSpec& spec) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw ToolError(spec.fontFile, "FreeType does not start");
    FT_Face face = nullptr;
    if (FT_New_Face(library, spec.fontFile.c_str(), 0, &face)) {
        // Nothing owns the library yet at this point, so it is released by hand. Once FacePtr
        // exists, a later throw cleans up through the deleter.
        FT_Done_FreeType(library);
        throw ToolError(spec.fontFile, "not a font FreeType can read");
    }
    FacePtr owned(face, FaceDeleter{library});
    // Width 0 tells FreeType to use the height for both directions.
    if (FT_Set_Pixel_Sizes(face, 0, spec.size)) throw ToolError(spec.fontFile, "cannot be set to this size");
    return owned;
}

// Adds margin empty pixels on all four sides, leaving room for outline or glow: a 10 x 12 bitmap
// with margin 2 becomes a 14 x 16 mask. A glyph without ink, such as a space, still gives a blank
// mask of twice the margin each way.
GlyphMask maskOf(const FT_Bitmap& bitmap, int margin) {
    GlyphMask mask(static_cast<int>(bitmap.width) + 2 * margin, static_cast<int>(bitmap.rows) + 2 * margin);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // Rows are pitch bytes apart, which can be more than the width.
            mask.set(x + margin, y + margin, bitmap.buffer[y * bitmap.pitch + x] / 255.f);
        }
    }
    return mask;
}

// Asks for each ordered pair, since A before V and V before A are separate entries; 95 characters
// mean 9025 lookups. Pairs with no adjustment are left out.
void addKerning(FT_Face face, const std::vector<FontChar>& chars, BitmapFont& font) {
    if (!FT_HAS_KERNING(face)) return;
    std::vector<FT_UInt> glyphs;
    for (const FontChar& c : chars) glyphs.push_back(FT_Get_Char_Index(face, c.id));
    for (std::size_t a = 0; a < chars.size(); ++a) {
        for (std::size_t b = 0; b < chars.size(); ++b) {
            FT_Vector delta;
            if (FT_Get_Kerning(face, glyphs[a], glyphs[b], FT_KERNING_DEFAULT, &delta) == 0 && delta.x != 0) {
                // FreeType counts in 1/64 pixel, so -128 is stored as -2.
                font.kernings[{chars[a].id, chars[b].id}] = static_cast<int>(delta.x >> 6);
            }
        }
    }
}

void appendRange(std::vector<int>& points, int first, int last) {
    for (int c = first; c <= last; ++c) points.push_back(c);
}

}  // namespace

// The sets build on each other without overlap: ascii has 95 points, latin adds 224 letters and
// signs and 11 typographic marks for 330, and latin+cyrillic adds 99 more for 429.
std::vector<int> FontBaker::charset(const std::string& name) {
    std::vector<int> points;
    appendRange(points, 0x20, 0x7E);
    if (name != "ascii" && name != "latin" && name != "latin+cyrillic") {
        throw ToolError(name, "no such character set (ascii, latin, latin+cyrillic)");
    }
    if (name != "ascii") {
        appendRange(points, 0xA0, 0x17F);
        for (int c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x20AC}) {
            points.push_back(c);
        }
    }
    if (name == "latin+cyrillic") {
        appendRange(points, 0x400, 0x45F);
        points.push_back(0x490);
        points.push_back(0x491);
        points.push_back(0x2116);  // the numero sign of Russian texts
    }
    return points;
}

BakedFont FontBaker::bake(const FontSpec& spec) {
    FacePtr face = openFace(spec);
    const GlyphPainter painter(spec.style, spec.size);
    const int margin = painter.margin();
    BakedFont result;
    BitmapFont& font = result.font;
    font.face = spec.face;
    font.size = spec.size;
    font.base = static_cast<int>(face->size->metrics.ascender >> 6);
    font.lineHeight = static_cast<int>(face->size->metrics.height >> 6);

    AtlasBuilder builder(2, 4096);
    for (int id : spec.codePoints) {
        // Index 0 is the font's missing-glyph box; such code points are reported to the caller
        // rather than baked as boxes.
        if (FT_Get_Char_Index(face.get(), id) == 0) {
            result.missing.push_back(id);
            continue;
        }
        if (FT_Load_Char(face.get(), id, FT_LOAD_RENDER)) throw ToolError(spec.fontFile, "glyph " + std::to_string(id) + " does not render");
        // The face has one glyph slot, which the next FT_Load_Char overwrites, so all that is
        // needed from it is copied within this round.
        const FT_GlyphSlot slot = face->glyph;
        FontChar c;
        c.id = id;
        // The margin is taken off both offsets so that the ink stays where the font puts it. With
        // base 25, bitmap_top 20 and margin 2, yoffset is 3. The advance keeps the font's own
        // value.
        c.xoffset = slot->bitmap_left - margin;
        c.yoffset = font.base - slot->bitmap_top - margin;
        c.xadvance = static_cast<int>(slot->advance.x >> 6);
        const GlyphMask mask = maskOf(slot->bitmap, margin);
        c.width = mask.width();
        c.height = mask.height();
        builder.add(std::to_string(id), painter.paint(mask, c.yoffset, font.lineHeight));
        font.chars.push_back(c);
    }
    TextureAtlas page = builder.build();
    for (FontChar& c : font.chars) {
        const AtlasRegion* region = page.find(std::to_string(c.id));
        c.x = region->x;
        c.y = region->y;
    }
    // The page size must be read before the image is moved out below.
    font.scaleW = page.image.width();
    font.scaleH = page.image.height();
    addKerning(face.get(), font.chars, font);
    result.page = std::move(page.image);
    return result;
}

}  // namespace tavorin::tools::kit
