// atlaspack OUT.png OUT.xml SCALE [--trim] FOLDER...
// Every SVG under the folders becomes one region, named by its path below its folder without
// the extension ("Callout/ArrowTop.svg" gives "Callout/ArrowTop"), rendered at SCALE times its
// size. Several folders make one atlas: a set's own drawings and the widgets it shares.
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

namespace {

void addFolder(AtlasBuilder& builder, const fs::path& folder, double scale, bool trim) {
    std::vector<fs::path> drawings;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") drawings.push_back(entry.path());
    }
    if (drawings.empty()) throw ToolError(folder.string(), "no SVG drawings");
    std::sort(drawings.begin(), drawings.end());
    for (const fs::path& drawing : drawings) {
        const std::string name = fs::relative(drawing, folder).replace_extension().generic_string();
        builder.add(name, SvgDocument(drawing.string()).renderScaled(scale), trim);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const double scale = argc >= 5 ? std::atof(argv[3]) : 0;
    if (argc < 5 || scale <= 0) {
        std::fprintf(stderr, "usage: atlaspack OUT.png OUT.xml SCALE [--trim] FOLDER...\n");
        return 2;
    }
    try {
        const bool trim = std::string(argv[4]) == "--trim";
        AtlasBuilder builder;
        for (int i = trim ? 5 : 4; i < argc; ++i) addFolder(builder, argv[i], scale, trim);
        TextureAtlas atlas = builder.build();
        atlas.image.savePng(argv[1]);
        atlas.writeXml(argv[2], fs::path(argv[1]).filename().string());
    } catch (const ToolError& error) {
        std::fprintf(stderr, "atlaspack: %s\n", error.what());
        return 1;
    }
    return 0;
}
