// conditionmap CONDITIONS.xml SHARED_ART_DIR OUT_SKELETON.json OUT_ICON_DIR
// Writes the health-conditions screen's condition-dependent parts: the skeleton source of the body
// map and the two honeycombs, and one icon drawing per condition in OUT_ICON_DIR/Icons/.
#include "kit/ConditionMap.hpp"
#include "kit/ToolError.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace tavorin::tools::kit;
namespace fs = std::filesystem;

namespace {

void write(const fs::path& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    if (!out) throw ToolError(path.string(), "cannot write");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: conditionmap CONDITIONS.xml SHARED_ART_DIR OUT_SKELETON.json OUT_ICON_DIR\n");
        return 2;
    }
    try {
        const ConditionCatalogue catalogue = ConditionCatalogue::load(argv[1]);
        const ConditionMap map(catalogue);
        write(argv[3], map.skeletonSource().dump(1) + "\n");
        const fs::path icons = fs::path(argv[4]) / "Icons";
        fs::create_directories(icons);
        const auto drawings = map.icons(fs::absolute(argv[2]).string());
        for (const auto& entry : fs::directory_iterator(icons)) {
            if (!drawings.contains(entry.path().filename().string())) fs::remove(entry.path());  // a condition gone
        }
        for (const auto& [name, svg] : drawings) write(icons / name, svg);
    } catch (const ToolError& error) {
        std::fprintf(stderr, "conditionmap: %s\n", error.what());
        return 1;
    }
    return 0;
}
