#include "kit/SkeletonCompiler.hpp"
#include "kit/SkeletonPreview.hpp"
#include "kit/ToolError.hpp"

#include <gtest/gtest.h>

#include <cairo.h>

#include <fstream>
#include <set>

using namespace tavorin::tools::kit;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

const std::set<std::string> kImages{"Panel", "Button/Up", "Dot"};

SkeletonCompiler compiler(double scale = 1) {
    return SkeletonCompiler([](const std::string& name) { return kImages.contains(name); }, scale);
}

ordered_json source(const std::string& text) { return ordered_json::parse(text); }

const ordered_json kPanel = source(R"({
  "name": "test", "frameRate": 20,
  "armatures": {
    "Button": {"bones": [{"name": "Face", "image": "Button/Up"}, {"name": "Text"}]},
    "Panel": {
      "defaultAnimation": "Open",
      "bones": [
        {"name": "Back", "image": "Panel", "x": 10, "y": 20, "children": [
          {"name": "Ok", "armature": "Button", "x": 5, "scale": 2, "children": [{"name": "Marker", "y": -4}]}
        ]},
        {"name": "Light", "displays": [{"image": "Dot"}, {"image": "Dot", "x": 3}], "displayIndex": 1, "alpha": 0.5}
      ],
      "animations": [{"name": "Open", "seconds": 0.5, "loop": 0,
        "bones": {"Back": [{"t": 0, "scale": 0.5, "ease": "backOut"}, {"t": 0.5, "scale": 1}]},
        "slots": {"Light": [{"frame": 0, "alpha": 0}, {"frame": 10, "alpha": 1, "displayIndex": 0}]},
        "events": [{"t": 0.25, "name": "half"}]}]
    }
  }
})");

}  // namespace

TEST(SkeletonCompiler, FlattensTheBoneTreeParentsFirstWithASlotPerShownBone) {
    const ordered_json out = compiler().compile(kPanel, "t");
    EXPECT_EQ(out["version"], 1);
    EXPECT_EQ(out["frameRate"], 20.0);
    const ordered_json& panel = out["armatures"][1];
    ASSERT_EQ(panel["name"], "Panel");
    std::vector<std::string> bones;
    for (const auto& b : panel["bones"]) bones.push_back(b["name"]);
    EXPECT_EQ(bones, (std::vector<std::string>{"Back", "Ok", "Marker", "Light"}));
    EXPECT_EQ(panel["bones"][1]["parent"], "Back");
    EXPECT_EQ(panel["bones"][2]["parent"], "Ok");
    EXPECT_FALSE(panel["bones"][0].contains("parent"));
    EXPECT_EQ(panel["bones"][1]["scaleX"], 2.0);
    EXPECT_EQ(panel["bones"][1]["scaleY"], 2.0);
    // Marker shows nothing: three slots, in drawing order, named after their bones.
    ASSERT_EQ(panel["slots"].size(), 3u);
    EXPECT_EQ(panel["slots"][1]["bone"], "Ok");
    EXPECT_EQ(panel["slots"][1]["displays"][0]["type"], "armature");
    EXPECT_EQ(panel["slots"][2]["displayIndex"], 1);
    EXPECT_EQ(panel["slots"][2]["alpha"], 0.5);
    EXPECT_EQ(panel["slots"][2]["displays"][1]["x"], 3.0);
}

TEST(SkeletonCompiler, TimesBecomeFramesAndLengthsFollowTheAtlasScale) {
    const ordered_json out = compiler(0.5).compile(kPanel, "t");
    const ordered_json& panel = out["armatures"][1];
    EXPECT_EQ(panel["bones"][0]["x"], 5.0);
    EXPECT_EQ(panel["bones"][0]["y"], 10.0);
    EXPECT_EQ(panel["bones"][2]["y"], -2.0);
    EXPECT_EQ(panel["bones"][1]["scaleX"], 2.0) << "scales are not lengths";
    const ordered_json& open = panel["animations"][0];
    EXPECT_EQ(open["duration"], 10.0);
    EXPECT_EQ(open["loop"], 0);
    EXPECT_EQ(open["bones"][0]["keys"][1]["frame"], 10.0);
    EXPECT_EQ(open["bones"][0]["keys"][0]["ease"], "backOut");
    EXPECT_EQ(open["slots"][0]["keys"][1]["displayIndex"], 0);
    EXPECT_EQ(open["events"][0]["frame"], 5.0);
    EXPECT_EQ(panel["defaultAnimation"], "Open");
}

TEST(SkeletonCompiler, TopLeftPivotsUnlessABoneSaysOtherwise) {
    const ordered_json out = compiler(0.5).compile(source(R"({"imagePivot": "topLeft", "armatures": {"A": {"bones": [
        {"name": "Corner", "image": "Dot"}, {"name": "Own", "image": "Dot", "pivotX": 8, "pivotY": 4},
        {"name": "Nested", "armature": "B"}]}, "B": {"bones": []}}})"), "t");
    const ordered_json& slots = out["armatures"][0]["slots"];
    EXPECT_EQ(slots[0]["displays"][0]["pivotX"], 0.0);
    EXPECT_EQ(slots[0]["displays"][0]["pivotY"], 0.0);
    EXPECT_EQ(slots[1]["displays"][0]["pivotX"], 4.0) << "scaled with the atlas";
    EXPECT_FALSE(slots[2]["displays"][0].contains("pivotX")) << "armatures have no pivot";
    const ordered_json centred = compiler().compile(kPanel, "t");
    EXPECT_FALSE(centred["armatures"][1]["slots"][0]["displays"][0].contains("pivotX"));
}

TEST(SkeletonCompiler, MistakesNameTheirPlace) {
    struct Case { const char* text; const char* expected; };
    const Case cases[] = {
        {R"({"armatures": {"A": {"bones": [{"name": "B", "image": "Missing"}]}}})", "no image \"Missing\""},
        {R"({"armatures": {"A": {"bones": [{"name": "B"}, {"name": "B"}]}}})", "a second bone \"B\""},
        {R"({"armatures": {"A": {"bones": [{"name": "B", "armature": "Nope"}]}}})", "no armature \"Nope\""},
        {R"({"armatures": {"A": {"bones": [{"name": "B", "armature": "C"}]}, "C": {"bones": [{"name": "D", "armature": "A"}]}}})",
         "circle"},
        {R"({"armatures": {"A": {"bones": [{"name": "B"}], "animations": [{"name": "X", "seconds": 1, "bones": {"Z": []}}]}}})",
         "no bone \"Z\""},
        {R"({"armatures": {"A": {"bones": [{"name": "B"}], "animations": [{"name": "X", "seconds": 1, "slots": {"B": []}}]}}})",
         "no slot \"B\""},
        {R"({"armatures": {"A": {"bones": [{"name": "B"}], "animations": [{"name": "X", "seconds": 1,
            "bones": {"B": [{"t": 0.5}, {"t": 0.2}]}}]}}})", "forward"},
        {R"({"armatures": {"A": {"bones": [{"name": "B"}], "animations": [{"name": "X", "seconds": 1,
            "bones": {"B": [{"t": 0, "ease": "wobbly"}]}}]}}})", "no ease"},
        {R"({"armatures": {"A": {"bones": [{"name": "B"}], "defaultAnimation": "Go"}}})", "no default animation"},
        {R"({"armatures": {"A": {"bones": [{"image": "Dot"}]}}})", "name"},
        {R"({"imagePivot": "middle", "armatures": {}})", "imagePivot"},
    };
    for (const Case& c : cases) {
        try {
            compiler().compile(source(c.text), "skel.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ToolError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("skel.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

TEST(SkeletonPreview, DrawsBonesWithTheirParentsTransforms) {
    const json skeleton = compiler().compile(kPanel, "t");
    TextureAtlas atlas;
    atlas.image = Bitmap(64, 16);
    cairo_t* cr = cairo_create(atlas.image.surface());
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 16, 16);  // "Panel" red 16 x 16
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_rectangle(cr, 16, 0, 4, 4);  // "Button/Up" green 4 x 4
    cairo_fill(cr);
    cairo_destroy(cr);
    atlas.regions = {{"Panel", 0, 0, 16, 16}, {"Button/Up", 16, 0, 4, 4}};
    const Bitmap picture = SkeletonPreview(skeleton, atlas).render("Panel", 100, 100, 50, 50);
    // The panel is centred on its bone at (10, 20) from the middle of the picture.
    EXPECT_EQ(picture.pixel(50 + 10, 50 + 20), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(picture.pixel(50 + 10 - 9, 50 + 20), (Rgba{0, 0, 0, 0}));
    // The button hangs 5 right of the panel's bone at twice the size: 8 x 8 of green around (15, 20).
    EXPECT_EQ(picture.pixel(50 + 15 + 2, 50 + 20 + 2), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(picture.pixel(50 + 15 - 3, 50 + 20 - 3), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(picture.pixel(50 + 10 - 7, 50 + 20 + 7), (Rgba{255, 0, 0, 255}));
}

TEST(SkeletonCompiler, BuiltThemeSkeletonHasTheArmaturesAndBonesTheScreensUse) {
    const std::map<std::string, std::vector<std::string>> expected{
        {"StageMessageTop", {"TopIconBack", "TopIcon", "TopMessagePanel", "TopMessagePanelFail", "TopIconBackLightYellow",
                             "TopIconBackLightBlue", "TopRound", "TopMessage"}},
        {"OptionsPanel", {"Back", "PanelBack", "Top", "OptionBack", "ResumeButton", "QuitButton"}},
        {"TopLeftMenu", {"Options", "OptionsIcon"}},
        {"OrangeButton", {"Text", "Pressed", "Normal"}},
        {"RoundButton", {"IconBack", "Icon", "IconBackActivated"}},
        {"TopRound", {"Light1", "Light6", "Light11"}},
        {"Light", {"Lamp"}}};
    for (const char* folder : {"/assets/ui/theme/", "/assets/ui/theme/low/"}) {
        std::ifstream in(std::string(TAVORIN_APP_DIR) + folder + "skeleton.json");
        const json skeleton = json::parse(in);
        EXPECT_EQ(skeleton["version"], 1);
        for (const auto& [armature, bones] : expected) {
            const json* found = nullptr;
            for (const json& a : skeleton["armatures"]) {
                if (a["name"] == armature) found = &a;
            }
            ASSERT_TRUE(found) << folder << armature;
            std::set<std::string> names;
            for (const json& b : (*found)["bones"]) names.insert(b["name"]);
            for (const std::string& bone : bones) EXPECT_TRUE(names.contains(bone)) << armature << " lacks " << bone;
        }
        const json& light = skeleton["armatures"][1];
        ASSERT_EQ(light["name"], "Light");
        EXPECT_EQ(light["animations"][0]["name"], "Play");
    }
}
