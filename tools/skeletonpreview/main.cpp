// skeletonpreview SKELETON.json ATLAS.xml ARMATURE WIDTHxHEIGHT+X+Y OUT.png
// The rest pose of one armature with its origin at (X, Y), for looking at the art while drawing it.
#include "kit/SkeletonPreview.hpp"
#include "kit/ToolError.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace tavorin::tools::kit;

int main(int argc, char** argv) {
    int width = 0, height = 0, x = 0, y = 0;
    if (argc != 6 || std::sscanf(argv[4], "%dx%d+%d+%d", &width, &height, &x, &y) != 4 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: skeletonpreview SKELETON.json ATLAS.xml ARMATURE WIDTHxHEIGHT+X+Y OUT.png\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        const nlohmann::json skeleton = nlohmann::json::parse(in, nullptr, false);
        if (skeleton.is_discarded()) throw ToolError(argv[1], "not JSON");
        std::string imagePath;
        TextureAtlas atlas = TextureAtlas::readXml(argv[2], &imagePath);
        atlas.image = Bitmap::loadPng((std::filesystem::path(argv[2]).parent_path() / imagePath).string());
        SkeletonPreview(skeleton, atlas).render(argv[3], width, height, x, y).savePng(argv[5]);
    } catch (const ToolError& error) {
        std::fprintf(stderr, "skeletonpreview: %s\n", error.what());
        return 1;
    }
    return 0;
}
