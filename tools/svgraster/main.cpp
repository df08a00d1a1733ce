// svgraster IN.svg OUT.png WIDTHxHEIGHT [turned]
// Renders a drawing to cover the given size; "turned" gives a portrait file whose content is the
// landscape picture turned a quarter clockwise, for screens that show it turned back.
#include "kit/SvgDocument.hpp"
#include "kit/ToolError.hpp"

#include <cstdio>
#include <string>

using namespace tavorin::tools::kit;

namespace {

bool parseSize(const std::string& text, int& width, int& height) {
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0;
    const bool turned = argc == 5 && std::string(argv[4]) == "turned";
    if ((argc != 4 && !turned) || !parseSize(argv[3], width, height)) {
        std::fprintf(stderr, "usage: svgraster IN.svg OUT.png WIDTHxHEIGHT [turned]\n");
        return 2;
    }
    try {
        SvgDocument drawing(argv[1]);
        if (turned) {
            // The file is portrait; the picture inside is landscape (height x width) turned.
            drawing.renderCovering(height, width).rotatedClockwise().savePng(argv[2]);
        } else {
            drawing.renderCovering(width, height).savePng(argv[2]);
        }
    } catch (const ToolError& error) {
        std::fprintf(stderr, "svgraster: %s\n", error.what());
        return 1;
    }
    return 0;
}
