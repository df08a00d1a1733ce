/*
 * Checks the path from a conditions XML file to the map screen: the catalogue is loaded first, the
 * map is built on it, and the map then gives ring depths, a skeleton source and one icon per
 * condition. The first three tests work on small expressions and on the sample XML below, written
 * to a temporary directory. The last one reads the built assets instead and compares them with the
 * project's conditions file. Source skeletons keep armatures in an object keyed by name, while
 * built ones hold an array of named armatures, so the two are searched differently.
 */
#include "kit/ConditionMap.hpp"
#include "kit/TextureAtlas.hpp"
#include "kit/ToolError.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace tavorin::tools::kit;
using nlohmann::json;
using nlohmann::ordered_json;
using tavorin::tests::TempDir;

namespace {

// The rows cover the shapes the map must handle: a chain, a prerequisite from another system, two
// conditions that require each other, and entries of types 2, 3 and 4 without a system. The
// ampersands are escaped for XML, so the parsed expression reads Bronchitis&&Fever||Cold. Tests
// below rely on these exact ids and on the way they depend on each other.
const char* kConditions = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<conditions>
  <condition id="Cold" type="1" targetSystem="Respiratory" prerequiste=""/>
  <condition id="Bronchitis" type="1" targetSystem="Respiratory" prerequiste="Cold"/>
  <condition id="Pneumonia" type="1" targetSystem="Respiratory" prerequiste="Bronchitis&amp;&amp;Fever||Cold"/>
  <condition id="Fever" type="1" targetSystem="Immune" prerequiste=""/>
  <condition id="Loop A" type="1" targetSystem="Renal" prerequiste="Loop B"/>
  <condition id="Loop B" type="1" targetSystem="Renal" prerequiste="Loop A"/>
  <condition id="Booster.Smoker" type="3" targetSystem="" prerequiste="Booster.Hereditary()"/>
  <condition id="Recovery.Placebo" type="4" targetSystem="" prerequiste=""/>
  <condition id="Cure.Rest" type="2" targetSystem="" prerequiste=""/>
</conditions>)xml";

// The result points into the skeleton passed in, so that JSON must outlive it; an unknown name
// gives null.
const json* armatureNamed(const json& skeleton, const std::string& name) {
    for (const auto& [key, armature] : skeleton["armatures"].items()) {
        // Here the name is the object key, as armatures in the source form are found by key rather
        // than by a name field.
        if (key == name) return &armature;
    }
    return nullptr;
}

// Reads one level of bones and does not descend into children. Being a set, it also merges equal
// names, so its size counts distinct ones.
std::set<std::string> boneNames(const json& armature) {
    std::set<std::string> names;
    for (const json& b : armature["bones"]) names.insert(b["name"]);
    return names;
}

}  // namespace

TEST(ConditionCatalogue, PrerequisiteExpressionsNameTheirIds) {
    // Both operators split the expression, a trailing pair of brackets is dropped and spaces
    // inside an id survive, so "Kidney stones" stays one id. An empty expression gives no ids
    // rather than one empty id.
    EXPECT_EQ(ConditionCatalogue::idsIn(""), std::vector<std::string>{});
    EXPECT_EQ(ConditionCatalogue::idsIn("Arrhythmia&&Angina"), (std::vector<std::string>{"Arrhythmia", "Angina"}));
    EXPECT_EQ(ConditionCatalogue::idsIn("Kidney stones||Booster.Hereditary()"),
              (std::vector<std::string>{"Kidney stones", "Booster.Hereditary"}));
    TempDir dir;
    // Broken XML and well-formed XML without a single condition are both refused.
    EXPECT_THROW(ConditionCatalogue::load(dir.write("bad.xml", "<conditions><condition")), ToolError);
    EXPECT_THROW(ConditionCatalogue::load(dir.write("empty.xml", "<conditions/>")), ToolError);
}

TEST(ConditionMap, RingsFollowPrerequisitesOfTheSameSystem) {
    TempDir dir;
    const ConditionCatalogue catalogue = ConditionCatalogue::load(dir.write("c.xml", kConditions));
    const ConditionMap map(catalogue);
    EXPECT_EQ(map.depth(*catalogue.find("Cold")), 1);
    EXPECT_EQ(map.depth(*catalogue.find("Bronchitis")), 2);
    // Bronchitis is at 2, which puts Pneumonia at 3; going through Cold alone would give 2. Fever
    // belongs to the Immune system and adds nothing.
    EXPECT_EQ(map.depth(*catalogue.find("Pneumonia")), 3) << "the longest way in, other systems left out";
    EXPECT_EQ(map.depth(*catalogue.find("Fever")), 1);
    // Each loop condition requires the other, so following prerequisites without a stop would
    // never return. Just an upper bound is checked, not an exact ring.
    EXPECT_LE(map.depth(*catalogue.find("Loop A")), 3) << "a circle in the file ends";
    EXPECT_EQ(ConditionMap::initials("Heart attack"), "HA");
    // An id with a dot is shortened from the part after it, and the trailing number in the next
    // case contributes no letter.
    EXPECT_EQ(ConditionMap::initials("Booster.Smoker"), "Sm");
    EXPECT_EQ(ConditionMap::initials("Muscular dystrophy 2"), "MD");
}

TEST(ConditionMap, EveryConditionGetsItsNodeAndIcon) {
    TempDir dir;
    const ConditionCatalogue catalogue = ConditionCatalogue::load(dir.write("c.xml", kConditions));
    const ConditionMap map(catalogue);
    const json source = map.skeletonSource();
    const json* respiratory = armatureNamed(source, "ClusterRespiratory");
    ASSERT_TRUE(respiratory);
    EXPECT_EQ(boneNames(*respiratory), (std::set<std::string>{"Back", "Link", "System", "Cold", "Bronchitis", "Pneumonia"}));
    // Deeper conditions stand further from the hub.
    auto distance = [&](const std::string& id) {
        // The hub is at (350, 250). Vertical offsets are stretched by 95/68 before measuring, so a
        // bone 68 below the hub counts as far away as one 95 to its side; without this, conditions
        // in flattened rings could compare wrongly. The -1 for an unknown id isn't reached here,
        // because the bone names were checked above.
        for (const json& b : (*respiratory)["bones"]) {
            if (b["name"] == id) return std::hypot(b["x"].get<double>() - 350, (b["y"].get<double>() - 250) * 95 / 68);
        }
        return -1.0;
    };
    EXPECT_LT(distance("Cold"), distance("Bronchitis"));
    EXPECT_LT(distance("Bronchitis"), distance("Pneumonia"));
    EXPECT_TRUE(boneNames(*armatureNamed(source, "ClusterImmune")).contains("Fever"));
    // The sample uses just three systems, yet all eight must have a bone here.
    EXPECT_EQ(boneNames(*armatureNamed(source, "QuorMapSystems")).size(), 8u);
    EXPECT_TRUE(boneNames(*armatureNamed(source, "RiskFactors")).contains("Booster.Smoker"));
    EXPECT_TRUE(boneNames(*armatureNamed(source, "Recovery")).contains("Recovery.Placebo"));
    EXPECT_FALSE(boneNames(*armatureNamed(source, "Recovery")).contains("Cure.Rest")) << "cures are never bought";
    const auto icons = map.icons("/shared");
    // Every entry has an icon, including Cure.Rest, which the Recovery armature leaves out.
    EXPECT_EQ(icons.size(), catalogue.entries().size());
    EXPECT_NE(icons.at("Cold.svg").find("/shared/systems.svg#sys-respiratory"), std::string::npos);
    EXPECT_NE(icons.at("Booster.Smoker.svg").find("#sym-booster"), std::string::npos);
}

TEST(ConditionMap, BuiltScreenHoldsANodeAndAnIconForEveryCondition) {
    const std::string conditions = std::string(TAVORIN_SOURCE_DIR) + "/assets/conditions/conditions.xml";
    if (!std::filesystem::exists(conditions)) GTEST_SKIP() << "no conditions file in this tree";
    const ConditionCatalogue catalogue = ConditionCatalogue::load(conditions);
    // The full and the low quality art are separate folders, and each must be complete by itself.
    for (const char* quality : {"/", "/low/"}) {
        const std::string base = std::string(TAVORIN_APP_DIR) + "/assets/healthconditionpanel" + quality;
        std::ifstream in(base + "skeleton.json");
        const json skeleton = json::parse(in);
        const TextureAtlas atlas = TextureAtlas::readXml(base + "texture.xml");
        std::map<std::string, std::set<std::string>> bones;
        // Built armatures form an array, so they are indexed by name once here for the many
        // lookups that follow.
        for (const json& a : skeleton["armatures"]) bones[a["name"]] = boneNames(a);
        for (const ConditionEntry& c : catalogue.entries()) {
            EXPECT_TRUE(atlas.find("Icons/" + c.id)) << quality << " no icon for " << c.id;
            // Types 3 and 4 have a fixed panel whatever their system. Others go to the cluster of
            // their system, so a type 1 condition targeting Renal is expected on ClusterRenal.
            const char* holder = c.type == 3 ? "RiskFactors" : c.type == 4 ? "Recovery" : nullptr;
            const std::string panel = holder ? holder : "Cluster" + c.targetSystem;
            const bool onScreen = holder || (c.type == 1 && !c.targetSystem.empty());
            // Conditions that are not on screen need just the icon checked above. For the rest, a
            // panel absent from the skeleton yields an empty set, so the check fails with a
            // message instead of throwing.
            EXPECT_TRUE(!onScreen || bones[panel].contains(c.id)) << c.id << " not on " << panel;
        }
        for (const char* region : {"Icons/LockedIcon", "Icons/QuestionMarkIcon", "Icons/Circulatory", "Icons/Immune",
                                   "DiseaseNodeHighlight", "HoneyBeeHighlight"}) {
            EXPECT_TRUE(atlas.find(region)) << region;
        }
        // These lists are minimums: further bones in an armature are accepted, but removing or
        // renaming a listed one fails.
        const std::map<std::string, std::set<std::string>> expected{
            {"QuorMap", {"Back", "Systems"}},
            {"QuorMapSystems", {"Circulatory", "Respiratory", "Muscular", "Nervous", "Skeletal", "Immune", "Digestive", "Renal"}},
            {"ClusterRenal", {"Back", "Link", "System"}},
            {"DiseaseNode", {"Back", "Enabled", "Disabled", "Locked", "Bought", "Selected"}},
            {"HoneyBee", {"Back", "Enabled", "Disabled", "Locked", "Bought"}},
            {"HoneyBeeRecovery", {"Back", "Enabled", "Disabled", "Locked", "Bought"}},
            {"SystemNode", {"Back"}},
            {"DNA/Line", {"Line", "LeftEdge", "RightEdge"}},
            {"Lightning", {"Back"}},
            {"TopPanel", {"LeftBar", "RightBar", "CenterBar", "Back", "Close", "QuorPoints"}},
            {"TopTabs", {"DiseasesButton", "RiskFactorsButton", "RecoveryButton"}},
            {"TabButton", {"Text", "Activated", "Deactivated"}},
            {"QuorCounter", {"Back"}},
            {"BottomPanel", {"Back", "Circulatory", "CirculatoryBack", "Immune", "ImmuneBack", "Renal", "RenalBack"}},
            {"Gauge", {"Back", "Activated", "InfectionBar", "InfectionBarDeactivated", "SystemName"}},
            {"GaugeIconSkeletal", {"Activated", "Deactivated"}},
            {"BuyPanel", {"SeparatorTop", "SeparatorBottom", "QuorPoints"}},
            {"CostBox", {"Icons"}}};
        for (const auto& [armature, names] : expected) {
            ASSERT_TRUE(bones.contains(armature)) << quality << armature;
            for (const std::string& name : names) EXPECT_TRUE(bones[armature].contains(name)) << armature << " lacks " << name;
        }
    }
}
