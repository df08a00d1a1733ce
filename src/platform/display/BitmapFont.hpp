#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/display/Texture.hpp"

struct SDL_Renderer;
namespace pugi {
class xml_node;
}

namespace tavorin::platform::display {

class XmlFile;

// One glyph: its image (a region of the page) and how it sits on the pen, in points.
struct BitmapChar {
    char32_t id = 0;
    Texture texture;
    float xOffset = 0;
    float yOffset = 0;
    float xAdvance = 0;
};

// A bitmap font of the .fnt XML format (docs/formats.md). Metrics are in points of the
// page texture (pixels / its scale). A faulty glyph or kerning pair is skipped with one
// log line; the rest of the font loads.
class BitmapFont {
public:
    // The page is given: a texture of its own or a region of an atlas. nullptr, after one
    // log line, when the description lacks what every font needs (<font>, <common lineHeight>).
    static std::shared_ptr<BitmapFont> fromXml(const XmlFile& xml, Texture page);
    // Reads the .fnt and its page 0 image, named relative to the .fnt file.
    static std::shared_ptr<BitmapFont> fromFile(SDL_Renderer* renderer, const std::string& fntPath, float scale = 1);
    // The page 0 file attribute, or empty.
    static std::string pageFileOf(const XmlFile& xml);

    const std::string& face() const { return face_; }
    float size() const { return size_; }
    float lineHeight() const { return lineHeight_; }
    float baseline() const { return baseline_; }
    const Texture& page() const { return page_; }

    // nullptr for a character the font lacks; each missing character is logged once per font.
    const BitmapChar* glyph(char32_t id) const;
    float kerning(char32_t first, char32_t second) const;

private:
    BitmapFont() = default;
    bool readHeader(const XmlFile& xml);
    void addChar(const XmlFile& xml, const pugi::xml_node& element);
    void addKerning(const XmlFile& xml, const pugi::xml_node& element);

    std::string face_;
    std::string source_;
    float size_ = 0;
    float lineHeight_ = 0;
    float baseline_ = 0;
    Texture page_;
    std::unordered_map<char32_t, BitmapChar> chars_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
    mutable std::set<char32_t> reportedMissing_;
};

}  // namespace tavorin::platform::display
