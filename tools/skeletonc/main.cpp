// skeletonc OUT.json SCALE SOURCE.json... --drawings FOLDER...
// Compiles skeleton sources into one skeleton for the atlas packed from the drawing folders at
// SCALE. Sources are merged in order (shared widgets first, then the set's own armatures); every
// image the skeleton shows must be a drawing of one of the folders.
#include "kit/SkeletonCompiler.hpp"
#include "kit/ToolError.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace tavorin::tools::kit;
namespace fs = std::filesystem;

namespace {

nlohmann::ordered_json readSource(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ToolError(path, "cannot read the skeleton source");
    try {
        return nlohmann::ordered_json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        throw ToolError(path, error.what());
    }
}

// The last source names the skeleton and its frame rate; armatures of all of them are kept.
nlohmann::ordered_json merged(const std::vector<std::string>& paths) {
    nlohmann::ordered_json result = nlohmann::ordered_json::object();
    nlohmann::ordered_json armatures = nlohmann::ordered_json::object();
    for (const std::string& path : paths) {
        nlohmann::ordered_json source = readSource(path);
        const nlohmann::ordered_json own = source.value("armatures", nlohmann::ordered_json::object());
        for (const auto& [name, armature] : own.items()) {
            if (armatures.contains(name)) throw ToolError(path, "armature \"" + name + "\" is defined twice");
            armatures[name] = armature;
        }
        source.erase("armatures");
        result.merge_patch(source);
    }
    result["armatures"] = armatures;
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const double scale = argc >= 3 ? std::atof(argv[2]) : 0;
    std::vector<std::string> sources;
    std::vector<fs::path> folders;
    bool inFolders = false;
    for (int i = 3; i < argc; ++i) {
        if (std::string(argv[i]) == "--drawings") inFolders = true;
        else if (inFolders) folders.emplace_back(argv[i]);
        else sources.emplace_back(argv[i]);
    }
    if (scale <= 0 || sources.empty() || folders.empty()) {
        std::fprintf(stderr, "usage: skeletonc OUT.json SCALE SOURCE.json... --drawings FOLDER...\n");
        return 2;
    }
    try {
        auto hasImage = [&](const std::string& region) {
            for (const fs::path& folder : folders) {
                if (fs::exists(folder / (region + ".svg"))) return true;
            }
            return false;
        };
        const nlohmann::ordered_json skeleton = SkeletonCompiler(hasImage, scale).compile(merged(sources), sources.back());
        std::ofstream out(argv[1]);
        out << skeleton.dump(1) << "\n";
        if (!out) throw ToolError(argv[1], "cannot write the skeleton");
    } catch (const ToolError& error) {
        std::fprintf(stderr, "skeletonc: %s\n", error.what());
        return 1;
    }
    return 0;
}
