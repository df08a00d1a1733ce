#include "kit/ConditionMap.hpp"

#include "kit/ToolError.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <sstream>

namespace tavorin::tools::kit {

using nlohmann::ordered_json;

namespace {

// Overview places of the eight clusters on the 1400 x 800 map (their middles), in three rows that
// follow the body: head and breath on top, the trunk's systems across the middle, bones below.
// Clusters are 350 x 250 in the overview; these places keep them apart.
struct ClusterPlace {
    const char* system;
    double x, y;
};
constexpr ClusterPlace kClusters[] = {{"Circulatory", 525, 400}, {"Respiratory", 350, 135}, {"Muscular", 175, 400},
                                      {"Nervous", 700, 135},     {"Skeletal", 700, 665},    {"Immune", 1050, 135},
                                      {"Digestive", 875, 400},   {"Renal", 1225, 400}};
constexpr double kClusterWidth = 700, kClusterHeight = 500, kClusterScale = 0.5;
constexpr double kNodeRingX = 95, kNodeRingY = 68;

ordered_json bone(const std::string& name, double x, double y) {
    return ordered_json{{"name", name}, {"x", std::round(x * 10) / 10}, {"y", std::round(y * 10) / 10}};
}

std::string symbolFor(const ConditionEntry& c) {
    if (c.type == 3) return "sym-booster";
    if (c.type == 4) return "sym-setback";
    if (c.type == 2) return "sym-cure";
    std::string system = c.targetSystem.empty() ? "Immune" : c.targetSystem;
    std::transform(system.begin(), system.end(), system.begin(), ::tolower);
    return "sys-" + system;
}

}  // namespace

int ConditionMap::depth(const ConditionEntry& disease) const {
    std::set<std::string> seen;
    std::function<int(const ConditionEntry&)> walk = [&](const ConditionEntry& c) -> int {
        if (!seen.insert(c.id).second) return 0;  // a circle in the file: stop, do not loop
        int deepest = 0;
        for (const std::string& id : c.prerequisites) {
            const ConditionEntry* before = catalogue_.find(id);
            if (before && before->type == 1 && before->targetSystem == disease.targetSystem) {
                deepest = std::max(deepest, walk(*before));
            }
        }
        seen.erase(c.id);
        return deepest + 1;
    };
    return walk(disease);
}

ordered_json ConditionMap::cluster(const std::string& system) const {
    std::map<int, std::vector<const ConditionEntry*>> rings;
    for (const ConditionEntry& c : catalogue_.entries()) {
        if (c.type == 1 && c.targetSystem == system) rings[depth(c)].push_back(&c);
    }
    const double cx = kClusterWidth / 2, cy = kClusterHeight / 2;
    ordered_json bones = ordered_json::array();
    bones.push_back({{"name", "Back"}, {"image", "Cluster/Back"}});
    bones.push_back({{"name", "Link"}, {"armature", "Holder"}});
    ordered_json hub = bone("System", cx, cy);
    hub["armature"] = "SystemNode";
    bones.push_back(hub);
    for (const auto& [ring, nodes] : rings) {
        // Each ring starts a little further round than the one inside it, so lines rarely overlap.
        const double turn = 2 * std::numbers::pi / nodes.size();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const double angle = -std::numbers::pi / 2 + (i + 0.5 * (ring % 2)) * turn + ring * 0.3;
            const double radius = std::min(ring, 3);
            ordered_json node = bone(nodes[i]->id, cx + std::cos(angle) * kNodeRingX * (radius + 0.4),
                                     cy + std::sin(angle) * kNodeRingY * (radius + 0.4));
            node["armature"] = "DiseaseNode";
            bones.push_back(node);
        }
    }
    return ordered_json{{"bones", bones}};
}

ordered_json ConditionMap::honeycomb(int type, const std::string& node) const {
    ordered_json bones = ordered_json::array();
    bones.push_back({{"name", "Back"}, {"image", "Panels/Honeycomb"}});
    int index = 0;
    for (const ConditionEntry& c : catalogue_.entries()) {
        if (c.type != type) continue;
        // Five across, every other row pushed half a cell: the cells of a comb.
        const int row = index / 5, column = index % 5;
        ordered_json cell = bone(c.id, 150 + column * 150 + (row % 2) * 75, 130 + row * 130);
        cell["armature"] = node;
        bones.push_back(cell);
        ++index;
    }
    return ordered_json{{"bones", bones}};
}

ordered_json ConditionMap::skeletonSource() const {
    ordered_json armatures = ordered_json::object();
    ordered_json systems = ordered_json::array();
    for (const ClusterPlace& place : kClusters) {
        armatures[std::string("Cluster") + place.system] = cluster(place.system);
        ordered_json b = bone(place.system, place.x - kClusterWidth * kClusterScale / 2, place.y - kClusterHeight * kClusterScale / 2);
        b["armature"] = std::string("Cluster") + place.system;
        b["scale"] = kClusterScale;
        systems.push_back(b);
    }
    armatures["QuorMapSystems"] = {{"bones", systems}};
    armatures["QuorMap"] = {
        {"comment", "The body map, 1400 x 800: the clusters of the eight systems over the patient."},
        {"bones",
         {{{"name", "Back"}, {"image", "Markers/TextBox"}, {"scaleX", 14}, {"scaleY", 20}},
          {{"name", "Body"}, {"image", "QuorMap/Body"}, {"x", 530}, {"y", 10}},
          {{"name", "Systems"}, {"armature", "QuorMapSystems"}}}}};
    armatures["RiskFactors"] = honeycomb(3, "HoneyBee");
    armatures["Recovery"] = honeycomb(4, "HoneyBeeRecovery");
    return ordered_json{{"name", "healthconditionpanel"},
                        {"frameRate", 24},
                        {"imagePivot", "topLeft"},
                        {"comment", "Made by conditionmap from the conditions file: do not edit, change the file or the tool."},
                        {"armatures", armatures}};
}

std::string ConditionMap::initials(const std::string& id) {
    std::vector<std::string> words;
    std::string word;
    for (char c : id + " ") {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    static const std::set<std::string> kinds{"Booster", "Recovery", "Cure", "Drugs", "Event"};
    std::erase_if(words, [](const std::string& w) { return kinds.contains(w); });
    if (words.empty()) return "?";
    if (words.size() == 1) {
        std::string two = words[0].substr(0, 2);
        two[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(two[0])));
        return two;
    }
    std::string letters;
    for (std::size_t i = 0; i < 2; ++i) letters += static_cast<char>(std::toupper(static_cast<unsigned char>(words[i][0])));
    return letters;
}

std::map<std::string, std::string> ConditionMap::icons(const std::string& sharedArt) const {
    std::map<std::string, std::string> files;
    for (const ConditionEntry& c : catalogue_.entries()) {
        const std::string symbols = c.type == 1 ? "systems.svg" : "conditions.svg";
        std::ostringstream svg;
        // Grey so that the screen's state tints colour it; the letters tell the neighbours apart.
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"96\" height=\"96\" "
               "viewBox=\"0 0 96 96\">\n"
            << "  <defs><filter id=\"grey\"><feColorMatrix type=\"saturate\" values=\"0\"/>"
               "<feComponentTransfer><feFuncR type=\"linear\" slope=\"1.25\"/><feFuncG type=\"linear\" slope=\"1.25\"/>"
               "<feFuncB type=\"linear\" slope=\"1.25\"/></feComponentTransfer></filter></defs>\n"
            << "  <g filter=\"url(#grey)\"><use xlink:href=\"" << sharedArt << "/" << symbols << "#" << symbolFor(c)
            << "\" transform=\"translate(48 38) scale(0.62)\"/></g>\n"
            << "  <text x=\"48\" y=\"90\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"24\" "
               "fill=\"#FFFFFF\" stroke=\"#03080B\" stroke-width=\"3\" paint-order=\"stroke\">"
            << initials(c.id) << "</text>\n</svg>\n";
        files[c.id + ".svg"] = svg.str();
    }
    return files;
}

}  // namespace tavorin::tools::kit
