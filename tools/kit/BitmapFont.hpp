#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tavorin::tools::kit {

struct FontChar {
    int id = 0;  // Unicode code point
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
};

// The description of a baked font, written as the engine's bitmap-font XML.
class BitmapFont {
public:
    std::string face;
    int size = 0;
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0, scaleH = 0;
    std::string pageFile;
    std::vector<FontChar> chars;
    std::map<std::pair<int, int>, int> kernings;  // (first, second) -> amount in pixels

    const FontChar* find(int id) const;
    void writeXml(const std::string& path) const;
    static BitmapFont readXml(const std::string& path);
};

}  // namespace tavorin::tools::kit
