// atlaspack SOURCE_DIR OUT.png OUT.xml SCALE [trim]
// Every SVG under SOURCE_DIR becomes one region, named by its path below the folder without the
// extension ("Callout/ArrowTop.svg" gives "Callout/ArrowTop"), rendered at SCALE times its size.
#include "kit/AtlasBuilder.hpp"
#include "kit/SvgDocument.hpp"
#include "kit/ToolError.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace tavorin::tools::kit;
namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const bool trim = argc == 6 && std::string(argv[5]) == "trim";
    const double scale = argc >= 5 ? std::atof(argv[4]) : 0;
    if ((argc != 5 && !trim) || scale <= 0) {
        std::fprintf(stderr, "usage: atlaspack SOURCE_DIR OUT.png OUT.xml SCALE [trim]\n");
        return 2;
    }
    try {
        const fs::path folder = argv[1];
        std::vector<fs::path> drawings;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".svg") drawings.push_back(entry.path());
        }
        if (drawings.empty()) throw ToolError(folder.string(), "no SVG drawings");
        std::sort(drawings.begin(), drawings.end());
        AtlasBuilder builder;
        for (const fs::path& drawing : drawings) {
            const std::string name = fs::relative(drawing, folder).replace_extension().generic_string();
            builder.add(name, SvgDocument(drawing.string()).renderScaled(scale), trim);
        }
        TextureAtlas atlas = builder.build();
        atlas.image.savePng(argv[2]);
        atlas.writeXml(argv[3], fs::path(argv[2]).filename().string());
    } catch (const ToolError& error) {
        std::fprintf(stderr, "atlaspack: %s\n", error.what());
        return 1;
    }
    return 0;
}
