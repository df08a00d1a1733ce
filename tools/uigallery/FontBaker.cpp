/*
 * Renders a fixed set of characters with FreeType, packs them in rows on one transparent page and
 * describes them in bitmap-font XML, which goes through the ordinary XML font loader together with
 * the page's texture. Glyphs are collected first, because the page's height is known only after
 * the last one is placed; pixels and XML entries are then written from the same list, so they
 * agree.
 */
#include "uigallery/FontBaker.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/XmlFile.hpp"

namespace tavorin::tools::uigallery {

namespace {

using platform::display::Bitmap;
using platform::display::Rgba;

constexpr int kPageWidth = 1024;
constexpr int kSpacing = 2;  // between glyphs, so bilinear sampling never reaches a neighbour

// x and y are the glyph's place on the page, the offsets its place in a line of text. The coverage
// holds width * height bytes, row by row without padding.
struct Glyph {
    char32_t id;
    int x = 0, y = 0, width = 0, height = 0, xOffset = 0, yOffset = 0, advance = 0;
    std::vector<std::uint8_t> coverage;
};

// The ranges leave out the control codes from 0x7F to 0x9F. At most 95 + 224 + 96 + 7 = 422
// characters result, and their order is the packing order.
std::vector<char32_t> glyphSet() {
    std::vector<char32_t> ids;
    for (char32_t c = 0x20; c <= 0x7E; ++c) ids.push_back(c);
    for (char32_t c = 0xA0; c <= 0x17F; ++c) ids.push_back(c);
    for (char32_t c = 0x400; c <= 0x45F; ++c) ids.push_back(c);
    for (char32_t c : {U'\u2013', U'\u2014', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2026'}) ids.push_back(c);
    return ids;
}

struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};

}  // namespace

std::string FontBaker::defaultFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

std::shared_ptr<platform::display::BitmapFont> FontBaker::bake(SDL_Renderer* renderer, const std::string& ttfPath,
                                                               int pixelSize) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        platform::core::Log::trace("FontBaker", "FreeType cannot start");
        return nullptr;
    }
    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), ttfPath.c_str(), 0, &rawFace) != 0) {
        platform::core::Log::trace("FontBaker", ttfPath + ": not a font FreeType can read");
        return nullptr;
    }
    // Declared after the library, so the face is released first; a face must not outlive its
    // library.
    std::unique_ptr<FT_FaceRec_, FaceDeleter> face(rawFace);
    FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixelSize));
    // FreeType measures in 64ths of a pixel, so the shift gives whole pixels: 2880 >> 6 is 45.
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6);

    std::vector<Glyph> glyphs;
    int penX = kSpacing, penY = kSpacing, rowHeight = 0;
    for (char32_t id : glyphSet()) {
        // Index 0 is the font's missing-glyph box. Skipping it keeps boxes out of the page and
        // leaves the character undefined in the baked font.
        if (FT_Get_Char_Index(face.get(), id) == 0 || FT_Load_Char(face.get(), id, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        Glyph g;
        g.id = id;
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
        g.xOffset = slot->bitmap_left;
        // FreeType measures up from the baseline, the font format down from the line's top: with
        // an ascender of 45 and a bitmap top of 35 the glyph starts 10 pixels down.
        g.yOffset = ascender - slot->bitmap_top;
        g.advance = static_cast<int>(slot->advance.x >> 6);
        // Copied because the slot is overwritten by the next load. Rows are stepped by pitch,
        // which can exceed the width.
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col) g.coverage.push_back(slot->bitmap.buffer[row * slot->bitmap.pitch + col]);
        // At penX 1000 a glyph 30 wide would need 1032 pixels, so it opens a new row below the
        // tallest glyph of this one.
        if (penX + g.width + kSpacing > kPageWidth) {
            penX = kSpacing;
            penY += rowHeight + kSpacing;
            rowHeight = 0;
        }
        g.x = penX;
        g.y = penY;
        penX += g.width + kSpacing;
        rowHeight = std::max(rowHeight, g.height);
        glyphs.push_back(std::move(g));
    }
    Bitmap page(kPageWidth, penY + rowHeight + kSpacing);
    // White under the transparent pixels too: sampling a glyph's edge then never blends in black.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) page.setPixel(x, y, Rgba{255, 255, 255, 0});
    std::ostringstream xml;
    xml << "<font><info face=\"" << face->family_name << "\" size=\"" << pixelSize << "\"/>"
        << "<common lineHeight=\"" << lineHeight << "\" base=\"" << ascender << "\" pages=\"1\"/>"
        << "<pages><page id=\"0\" file=\"baked\"/></pages><chars>";
    for (const Glyph& g : glyphs) {
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col)
                page.setPixel(g.x + col, g.y + row, Rgba{255, 255, 255, g.coverage[static_cast<std::size_t>(row * g.width + col)]});
        xml << "<char id=\"" << static_cast<unsigned>(g.id) << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\""
            << g.width << "\" height=\"" << g.height << "\" xoffset=\"" << g.xOffset << "\" yoffset=\"" << g.yOffset
            << "\" xadvance=\"" << g.advance << "\" page=\"0\"/>";
    }
    xml << "</chars><kernings>";
    // Tries 94 * 94 pairs, without the space, and writes only those that move by at least a whole
    // pixel; a negative amount draws the pair together.
    if (FT_HAS_KERNING(face.get()))
        for (char32_t a = 0x21; a <= 0x7E; ++a)
            for (char32_t b = 0x21; b <= 0x7E; ++b) {
                FT_Vector k{};
                FT_Get_Kerning(face.get(), FT_Get_Char_Index(face.get(), a), FT_Get_Char_Index(face.get(), b),
                               FT_KERNING_DEFAULT, &k);
                if ((k.x >> 6) != 0)
                    xml << "<kerning first=\"" << static_cast<unsigned>(a) << "\" second=\"" << static_cast<unsigned>(b)
                        << "\" amount=\"" << (k.x >> 6) << "\"/>";
            }
    xml << "</kernings></font>";
    const auto parsed = platform::display::XmlFile::parse(xml.str(), ttfPath + " (baked at " + std::to_string(pixelSize) + " px)");
    if (!parsed) return nullptr;
    // The texture is handed over directly, so the page's file name "baked" is only a placeholder
    // in the XML.
    return platform::display::BitmapFont::fromXml(*parsed, platform::display::Texture::fromBitmap(renderer, page));
}

}  // namespace tavorin::tools::uigallery
