// skeletonc SOURCE.json DRAWINGS_DIR SCALE OUT.json
// Compiles a skeleton source for the atlas packed from DRAWINGS_DIR at SCALE; every image the
// skeleton shows must be a drawing of that folder.
#include "kit/SkeletonCompiler.hpp"
#include "kit/ToolError.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace tavorin::tools::kit;

int main(int argc, char** argv) {
    const double scale = argc == 5 ? std::atof(argv[3]) : 0;
    if (argc != 5 || scale <= 0) {
        std::fprintf(stderr, "usage: skeletonc SOURCE.json DRAWINGS_DIR SCALE OUT.json\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw ToolError(argv[1], "cannot read the skeleton source");
        nlohmann::ordered_json source;
        try {
            source = nlohmann::ordered_json::parse(in);
        } catch (const nlohmann::json::exception& error) {
            throw ToolError(argv[1], error.what());
        }
        const std::filesystem::path drawings = argv[2];
        SkeletonCompiler compiler(
            [&](const std::string& region) { return std::filesystem::exists(drawings / (region + ".svg")); }, scale);
        const nlohmann::ordered_json skeleton = compiler.compile(source, argv[1]);
        std::ofstream out(argv[4]);
        out << skeleton.dump(1) << "\n";
        if (!out) throw ToolError(argv[4], "cannot write the skeleton");
    } catch (const ToolError& error) {
        std::fprintf(stderr, "skeletonc: %s\n", error.what());
        return 1;
    }
    return 0;
}
