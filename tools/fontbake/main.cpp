// fontbake FONT.ttf OUT.png OUT.xml FACE SIZE STYLE CHARSET
// Bakes one bitmap font: the page image and its description, whose page file is OUT.png's name.
#include "kit/FontBaker.hpp"
#include "kit/ToolError.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace tavorin::tools::kit;

int main(int argc, char** argv) {
    if (argc != 8 || std::atoi(argv[5]) <= 0) {
        std::fprintf(stderr, "usage: fontbake FONT.ttf OUT.png OUT.xml FACE SIZE STYLE CHARSET\n");
        return 2;
    }
    try {
        FontSpec spec{argv[1], argv[4], std::atoi(argv[5]), GlyphPainter::styleNamed(argv[6]),
                      FontBaker::charset(argv[7])};
        BakedFont baked = FontBaker::bake(spec);
        // A glyph the game needs and the font lacks would show as nothing: stop the build instead.
        if (!baked.missing.empty()) {
            throw ToolError(spec.fontFile, "lacks " + std::to_string(baked.missing.size()) +
                                               " glyphs, the first U+" + std::to_string(baked.missing.front()));
        }
        baked.font.pageFile = std::filesystem::path(argv[2]).filename().string();
        baked.page.savePng(argv[2]);
        baked.font.writeXml(argv[3]);
    } catch (const ToolError& error) {
        std::fprintf(stderr, "fontbake: %s\n", error.what());
        return 1;
    }
    return 0;
}
