/*
 * Compiles small skeleton sources and checks the flattened result: bones in a list with parents
 * first, slots for the bones that show something, times as frames and lengths scaled with the
 * atlas. Bad sources must throw an error that names both the file and the mistake. One test passes
 * compiled output on to the preview and samples the pixels it draws. The last test compiles
 * nothing; it reads the built art sets and looks for the armatures, bones, images and animations
 * that the screens use.
 */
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

// The image names the compiler is told exist. A source in these tests that shows anything else is
// refused.
const std::set<std::string> kImages{"Panel", "Button/Up", "Dot"};

// The compiler asks the callback whether an image exists, so no atlas is needed here. The scale
// applies to lengths and defaults to leaving them alone.
SkeletonCompiler compiler(double scale = 1) {
    return SkeletonCompiler([](const std::string& name) { return kImages.contains(name); }, scale);
}

// An ordered parse keeps armatures in the order written, which lets tests address them by index:
// in the source below Button is 0 and Panel is 1.
ordered_json source(const std::string& text) { return ordered_json::parse(text); }

// Shared by several tests, so changing a number here changes their expectations. It mixes units on
// purpose of coverage: bone keys and the event are given in seconds, slot keys in frames, with 20
// frames to the second. Marker has neither image nor armature, and Light chooses its second
// display.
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
    // The tree is walked depth first: Back, its child Ok, then Ok's child Marker, and Light last.
    // A reader can then resolve each parent before its children in one pass.
    EXPECT_EQ(bones, (std::vector<std::string>{"Back", "Ok", "Marker", "Light"}));
    EXPECT_EQ(panel["bones"][1]["parent"], "Back");
    EXPECT_EQ(panel["bones"][2]["parent"], "Ok");
    // A root bone has no parent key, not an empty one.
    EXPECT_FALSE(panel["bones"][0].contains("parent"));
    // The single "scale" of the source is written out for both axes.
    EXPECT_EQ(panel["bones"][1]["scaleX"], 2.0);
    EXPECT_EQ(panel["bones"][1]["scaleY"], 2.0);
    // Marker shows nothing: three slots, in drawing order, named after their bones.
    ASSERT_EQ(panel["slots"].size(), 3u);
    EXPECT_EQ(panel["slots"][1]["bone"], "Ok");
    EXPECT_EQ(panel["slots"][1]["displays"][0]["type"], "armature");
    // Light is bone 3 but slot 2, because Marker has no slot; bone and slot indexes are not
    // interchangeable.
    EXPECT_EQ(panel["slots"][2]["displayIndex"], 1);
    EXPECT_EQ(panel["slots"][2]["alpha"], 0.5);
    EXPECT_EQ(panel["slots"][2]["displays"][1]["x"], 3.0);
}

TEST(SkeletonCompiler, TimesBecomeFramesAndLengthsFollowTheAtlasScale) {
    // At half scale, Back moves from (10, 20) to (5, 10) and Marker from -4 to -2.
    const ordered_json out = compiler(0.5).compile(kPanel, "t");
    const ordered_json& panel = out["armatures"][1];
    EXPECT_EQ(panel["bones"][0]["x"], 5.0);
    EXPECT_EQ(panel["bones"][0]["y"], 10.0);
    EXPECT_EQ(panel["bones"][2]["y"], -2.0);
    EXPECT_EQ(panel["bones"][1]["scaleX"], 2.0) << "scales are not lengths";
    const ordered_json& open = panel["animations"][0];
    // Half a second at 20 frames per second is 10 frames, and the event at 0.25 s falls on frame
    // 5.
    EXPECT_EQ(open["duration"], 10.0);
    EXPECT_EQ(open["loop"], 0);
    EXPECT_EQ(open["bones"][0]["keys"][1]["frame"], 10.0);
    EXPECT_EQ(open["bones"][0]["keys"][0]["ease"], "backOut");
    // Light starts on display 1, and this key switches it to 0. Index 0 must be written out, not
    // dropped as if it were a default.
    EXPECT_EQ(open["slots"][0]["keys"][1]["displayIndex"], 0);
    EXPECT_EQ(open["events"][0]["frame"], 5.0);
    EXPECT_EQ(panel["defaultAnimation"], "Open");
}

TEST(SkeletonCompiler, TopLeftPivotsUnlessABoneSaysOtherwise) {
    // With topLeft, an image without its own pivot gets an explicit 0, 0. A pivot given on the
    // bone wins and is a length, so 8 becomes 4 at half scale.
    const ordered_json out = compiler(0.5).compile(source(R"({"imagePivot": "topLeft", "armatures": {"A": {"bones": [
        {"name": "Corner", "image": "Dot"}, {"name": "Own", "image": "Dot", "pivotX": 8, "pivotY": 4},
        {"name": "Nested", "armature": "B"}]}, "B": {"bones": []}}})"), "t");
    const ordered_json& slots = out["armatures"][0]["slots"];
    EXPECT_EQ(slots[0]["displays"][0]["pivotX"], 0.0);
    EXPECT_EQ(slots[0]["displays"][0]["pivotY"], 0.0);
    EXPECT_EQ(slots[1]["displays"][0]["pivotX"], 4.0) << "scaled with the atlas";
    EXPECT_FALSE(slots[2]["displays"][0].contains("pivotX")) << "armatures have no pivot";
    const ordered_json centred = compiler().compile(kPanel, "t");
    // A source that doesn't set imagePivot gets no pivot keys at all.
    EXPECT_FALSE(centred["armatures"][1]["slots"][0]["displays"][0].contains("pivotX"));
}

TEST(SkeletonCompiler, SeriesStepEvenlyBetweenTheirEnds) {
    // One entry with a series unfolds into five animations, named from "first" upwards. Each takes
    // its own value between "from" and "to", and both ends are included.
    const ordered_json out = compiler().compile(source(R"({"armatures": {"Gauge": {
        "bones": [{"name": "Fill", "image": "Dot"}],
        "animations": [{"series": {"count": 5, "first": 1}, "frames": 0,
          "bones": {"Fill": [{"frame": 0, "scaleY": {"from": 1, "to": 0}}]},
          "slots": {"Fill": [{"frame": 0, "color": {"from": "#00FF80", "to": "#FF0000"}}]}}]}}})"), "t");
    const ordered_json& animations = out["armatures"][0]["animations"];
    ASSERT_EQ(animations.size(), 5u);
    EXPECT_EQ(animations[0]["name"], "1");
    EXPECT_EQ(animations[4]["name"], "5");
    EXPECT_EQ(animations[0]["bones"][0]["keys"][0]["scaleY"], 1.0);
    // Five animations have four gaps, so scaleY falls by 0.25 each time: 1, 0.75, 0.5, 0.25, 0.
    EXPECT_EQ(animations[1]["bones"][0]["keys"][0]["scaleY"], 0.75);
    EXPECT_EQ(animations[4]["bones"][0]["keys"][0]["scaleY"], 0.0);
    // The third animation is halfway, and each channel is mixed separately: 00 to FF and FF to 00
    // both give 127.5, rounded to 80 in hexadecimal, and 80 to 00 gives 40.
    EXPECT_EQ(animations[2]["slots"][0]["keys"][0]["color"], "#808040");
    EXPECT_EQ(animations[4]["slots"][0]["keys"][0]["color"], "#FF0000");
}

TEST(SkeletonCompiler, MistakesNameTheirPlace) {
    // A source that must be refused, with a fragment its error message has to contain.
    struct Case { const char* text; const char* expected; };
    // Several rows need a closer look. In the circle, A shows C and C shows A. The "no slot" row
    // names a bone that exists but shows nothing, so it never got a slot. The "forward" row has a
    // key at 0.5 followed by one at 0.2. A series of one is refused since it has no second end to
    // step towards.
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
        {R"({"armatures": {"A": {"bones": [], "animations": [{"series": {"count": 1}, "frames": 0}]}}})", "series"},
    };
    for (const Case& c : cases) {
        try {
            compiler().compile(source(c.text), "skel.json");
            // Reached just when compile returns normally, so an accepted mistake is reported and
            // the remaining rows still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ToolError& error) {
            const std::string message = error.what();
            // The second argument of compile is the name used in messages, so the error must lead
            // back to the file.
            EXPECT_NE(message.find("skel.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

TEST(SkeletonPreview, DrawsBonesWithTheirParentsTransforms) {
    // The conversion to plain json sorts object keys but keeps array order, and bones and slots
    // are arrays, so the drawing order survives.
    const json skeleton = compiler().compile(kPanel, "t");
    TextureAtlas atlas;
    atlas.image = Bitmap(64, 16);
    // The picture must be assigned before this, because the context draws straight onto its
    // surface.
    cairo_t* cr = cairo_create(atlas.image.surface());
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 16, 16);  // "Panel" red 16 x 16
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_rectangle(cr, 16, 0, 4, 4);  // "Button/Up" green 4 x 4
    cairo_fill(cr);
    cairo_destroy(cr);
    // These rectangles must match what was painted above. Light shows a Dot, for which there is no
    // region, so rendering has to get past it; the pixels sampled below don't depend on it.
    atlas.regions = {{"Panel", 0, 0, 16, 16}, {"Button/Up", 16, 0, 4, 4}};
    // The last two arguments put the armature's origin at (50, 50), the middle of the 100 x 100
    // picture.
    const Bitmap picture = SkeletonPreview(skeleton, atlas).render("Panel", 100, 100, 50, 50);
    // The panel is centred on its bone at (10, 20) from the middle of the picture.
    EXPECT_EQ(picture.pixel(50 + 10, 50 + 20), (Rgba{255, 0, 0, 255}));
    // The panel reaches 8 pixels to each side, so 9 to the left is clear, while the last sample, 7
    // left and 7 down, is still red. At the half size of the first Open key it would reach just 4,
    // so the opening frame would fail that last check.
    EXPECT_EQ(picture.pixel(50 + 10 - 9, 50 + 20), (Rgba{0, 0, 0, 0}));
    // The button hangs 5 right of the panel's bone at twice the size: 8 x 8 of green around (15, 20).
    EXPECT_EQ(picture.pixel(50 + 15 + 2, 50 + 20 + 2), (Rgba{0, 255, 0, 255}));
    // Unscaled, the button would cover 63 to 66 across. The samples at 62 and 67 are green only if
    // it's drawn at twice its size.
    EXPECT_EQ(picture.pixel(50 + 15 - 3, 50 + 20 - 3), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(picture.pixel(50 + 10 - 7, 50 + 20 + 7), (Rgba{255, 0, 0, 255}));
}

namespace {

using BoneNames = std::map<std::string, std::vector<std::string>>;

// Compiled armatures form an array, so the name is a field to compare. The result points into the
// skeleton, which must outlive it, and is null when nothing matches.
const json* armatureNamed(const json& skeleton, const std::string& name) {
    for (const json& a : skeleton["armatures"]) {
        if (a["name"] == name) return &a;
    }
    return nullptr;
}

// Every armature and bone the screens look up, and every image the skeleton shows, present in
// both qualities of a built art set.
void expectArtSet(const std::string& folder, const BoneNames& expected,
                  const std::vector<std::string>& qualities = {"/", "/low/"}) {
    // Each quality begins and ends with a slash and joins straight onto the folder: "hud" with
    // "/low/" gives assets/hud/low/skeleton.json.
    for (const std::string& quality : qualities) {
        const std::string base = std::string(TAVORIN_APP_DIR) + "/assets/" + folder + quality;
        std::ifstream in(base + "skeleton.json");
        const json skeleton = json::parse(in);
        const TextureAtlas atlas = TextureAtlas::readXml(base + "texture.xml");
        EXPECT_EQ(skeleton["version"], 1);
        for (const auto& [armature, bones] : expected) {
            const json* found = armatureNamed(skeleton, armature);
            // A fatal check leaves this helper but not the test that called it, so the caller goes
            // on to its next art set.
            ASSERT_TRUE(found) << base << armature;
            std::set<std::string> names;
            for (const json& b : (*found)["bones"]) names.insert(b["name"]);
            for (const std::string& bone : bones) EXPECT_TRUE(names.contains(bone)) << armature << " lacks " << bone;
        }
        // This pass covers every armature in the file, not just the expected ones, so an image
        // shown by an unlisted armature is also looked up.
        for (const json& a : skeleton["armatures"]) {
            for (const json& slot : a["slots"]) {
                for (const json& d : slot["displays"]) {
                    // Displays that show another armature have no atlas region and are left out.
                    if (d["type"] == "image") {
                        EXPECT_TRUE(atlas.find(d["name"])) << base << " lacks " << d["name"];
                    }
                }
            }
        }
    }
}

// Counts from 1 and includes the last number: "Light" with 11 gives Light1 to Light11. A count of
// 0 gives an empty list.
std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

}  // namespace

TEST(SkeletonCompiler, BuiltArtSetsHoldWhatTheScreensLookUp) {
    // All four art sets below carry their own copy of these shared armatures.
    const BoneNames widgets{
        {"StageMessageTop", {"TopIconBack", "TopIcon", "TopMessagePanel", "TopMessagePanelFail", "TopIconBackLightYellow",
                             "TopIconBackLightBlue", "TopRound", "TopMessage"}},
        {"OrangeButton", {"Text", "Pressed", "Normal"}},
        {"RoundButton", {"IconBack", "Icon", "IconBackActivated"}},
        {"TopRound", numbered("Light", 11)},
        {"Light", {"Lamp"}}};
    // Each set starts from a fresh copy, so armatures added for one screen aren't demanded of
    // another.
    BoneNames theme = widgets;
    theme["OptionsPanel"] = {"Back", "PanelBack", "Top", "OptionBack", "ResumeButton", "QuitButton"};
    theme["TopLeftMenu"] = {"Options", "OptionsIcon"};
    expectArtSet("ui/theme", theme);

    BoneNames hud = widgets;
    hud["TopPanel"] = {"Options", "OptionsIcon", "FastForward", "FastForwardIcon"};
    hud["AnatomyPanel"] = {"Back", "Circulatory", "CirculatoryIcon", "Muscular", "MuscularIcon", "Nervous", "NervousIcon",
                           "Renal", "RenalIcon", "Digestive", "DigestiveIcon", "Skeletal", "SkeletalIcon", "Respiratory",
                           "RespiratoryIcon", "Electrocardiogram", "Electrocardiogram_Contour"};
    hud["SystemRow"] = {"SystemBar", "SystemCollapseIcon", "SystemIconBack", "SystemIcon", "SystemIconActivatedBack",
                        "SystemSelected"};
    hud["HealthBar"] = {"Bar", "BarLight", "Over"};
    hud["CollapseIcon"] = {"Icon"};
    hud["Electrocardiogram"] = {"Back", "Point", "Line", "Point_Flat", "Line_Flat"};
    hud["BottomPanel"] = {"Back", "PointBar", "PointBarTitle", "PointBarIcon", "RemedyBar", "RemedyBarTitle",
                          "RemedyBarIcon", "Days", "DaysTitle"};
    hud["ReadoutBar"] = {"ProgressBar", "Pressed", "Back", "Text"};
    // With an empty prefix the bones are plain numbers, "1" to "25".
    hud["Segments"] = numbered("", 25);
    hud["Segment"] = {"Activated"};
    hud["Box"] = {"Back"};
    hud["ImmunePanel"] = {"Icon", "Over", "Fill"};
    // No bone is required here, just the armature; its Start animation is checked further down.
    hud["EmergencyRoom"] = {};
    hud["EndStagePanel"] = {"Back", "PanelBack", "Top", "Text", "Title", "TopTitle", "ShareButton", "NextButton",
                            "RetryButton", "QuitButton", "Star1", "Star2", "Star3", "DifficultyPanel", "DifficultyTitle",
                            "DifficultyPanelReflection", "ScorePanel", "BestScorePanel"};
    hud["Star"] = {"StarOn"};
    hud["ScorePanel"] = {"ScorePanelBack", "ScorePanelTitle", "QuorPointsTitle", "QuorPointsScore", "DaysTitle",
                         "DaysScore", "CureTitle", "CureScore", "ScoreDescription", "Score"};
    hud["BestScorePanel"] = {"Trophy", "NewBestScoreBack", "Back", "BestScoreText", "NewBestText", "ScoreText"};
    expectArtSet("hud", hud);

    BoneNames anatomy = widgets;
    anatomy["Anatomy"] = {"Circulatory", "Digestive", "Skeletal", "Respiratory", "Renal", "Muscular", "Nervous"};
    anatomy["CirculatorySystem"] = {"Anatomy", "Heart", "Heart_Xray", "Decay", "AnatomyPopup"};
    anatomy["Heart"] = {"Heart", "Decay"};
    anatomy["RespiratorySystem"] = {"Respiratory", "Respiratory_Xray", "AnatomyPopup"};
    anatomy["Lungs"] = {"Normal", "Decay"};
    anatomy["NervousSystem"] = {"Anatomy", "Brain", "Decay", "AnatomyPopup", "Nervous_Left", "Nervous_Right", "Nervous_Center"};
    anatomy["NervePathSide"] = {"1_1", "1_2", "1_8_1", "2_1"};
    anatomy["NervePathCenter"] = {"1_1", "1_2"};
    anatomy["CirculatoryPopups"] = {"popup_1", "popup_2"};
    // These four share one layout, so their entries are built by name, as in DigestiveSystem. The
    // other systems need different bones and are listed above one by one.
    for (const char* system : {"Digestive", "Skeletal", "Renal", "Muscular"}) {
        anatomy[std::string(system) + "System"] = {"Anatomy", "Decay", "AnatomyPopup"};
    }
    // The slash is part of the armature's name, not a folder.
    for (int level = 1; level <= 3; ++level) anatomy["Anatomy_Popup/Anatomy_Popup_" + std::to_string(level)] = {};
    // This set has a third folder, which needs its own skeleton and texture description and is
    // held to the same list.
    expectArtSet("anatomy", anatomy, {"/", "/low/", "/low/atf/"});
    const TextureAtlas body = TextureAtlas::readXml(std::string(TAVORIN_APP_DIR) + "/assets/anatomy/texture.xml");
    EXPECT_TRUE(body.find("NervousDot"));
    EXPECT_TRUE(body.find("NervousDotXray"));
    // Fatal, because the following checks dereference the region.
    ASSERT_TRUE(body.find("Heart"));
    EXPECT_TRUE(body.find("Heart")->trimmed) << "drawings in the shared body frame are trimmed";
    EXPECT_EQ(body.find("Heart")->frameWidth, 400) << "the 500-wide frame at 0.8";

    BoneNames home = widgets;
    home["HomeScreen"] = {"Back", "CenterBack", "Title", "Title_Widescreen", "Logo", "Button_StartGame", "Button_PlayTrailer",
                          "Button_StartNewGame", "Button_LoadGame", "Button_Information", "Button_Back", "Total_Star",
                          "Information", "StageSelected"};
    home["TotalStar"] = {"StarNumber"};
    home["MenuButton"] = {"Title", "Title2", "Back"};
    home["Credits"] = {"TextBack", "Text", "RateAppButton", "FacebookButton", "TwitterButton", "SendEmailButton"};
    home["StagePanel"] = {"NameVictimTitle", "NameVictimBack", "NameVictimTextField", "DifficultyTitle", "Difficulty", "StartGame"};
    home["Difficulties"] = {"Mild", "Moderate", "Severe"};
    // Adds DifficultyMild, DifficultyModerate and DifficultySevere, one armature for each bone
    // listed just above.
    for (const char* d : {"Mild", "Moderate", "Severe"}) home[std::string("Difficulty") + d] = {"Activated", "Deactivated", "Text"};
    home["Button_Level"] = {"Add", "Star1", "Star2", "Star3"};
    home["TileContent"] = {"Icon", "Title", "Text"};
    home["TileStar"] = {"StarOn", "StarOff"};
    expectArtSet("homescreen", home);

    // The animations the screens play by name.
    std::ifstream in(std::string(TAVORIN_APP_DIR) + "/assets/hud/skeleton.json");
    const json skeleton = json::parse(in);
    auto animations = [&](const std::string& armature) {
        std::set<std::string> names;
        for (const json& a : (*armatureNamed(skeleton, armature))["animations"]) names.insert(a["name"]);
        return names;
    };
    // Names are gathered in a set, so this means 100 different ones; together with the two ends
    // below it guards the numbering from 1 to 100.
    EXPECT_EQ(animations("ImmunePanel").size(), 100u);
    EXPECT_TRUE(animations("ImmunePanel").contains("1"));
    EXPECT_TRUE(animations("ImmunePanel").contains("100"));
    EXPECT_TRUE(animations("EmergencyRoom").contains("Start"));
    EXPECT_TRUE(animations("Electrocardiogram").contains("Loop"));
    EXPECT_TRUE(animations("SystemRow").contains("activated"));
    EXPECT_TRUE(animations("SystemRow").contains("standard"));
    EXPECT_TRUE(animations("Light").contains("Play"));
    std::ifstream homeIn(std::string(TAVORIN_APP_DIR) + "/assets/homescreen/skeleton.json");
    const json homeSkeleton = json::parse(homeIn);
    std::set<std::string> homeAnimations;
    for (const json& a : (*armatureNamed(homeSkeleton, "HomeScreen"))["animations"]) homeAnimations.insert(a["name"]);
    for (const char* name : {"StartGame_TransitionStart", "StartGame_TransitionEnd", "PlayGame_TransitionStart",
                             "PlayGame_TransitionEnd", "ChooseLevel_TransitionStart", "ChooseLevel_TransitionEnd", "Loading"}) {
        EXPECT_TRUE(homeAnimations.contains(name)) << name;
    }
    // The position matters here as well as the name: Unlocked has to be the first animation in the
    // array.
    EXPECT_EQ((*armatureNamed(homeSkeleton, "Button_Level"))["animations"][0]["name"], "Unlocked");
    std::ifstream bodyIn(std::string(TAVORIN_APP_DIR) + "/assets/anatomy/skeleton.json");
    const json bodySkeleton = json::parse(bodyIn);
    // For these armatures too, Start must come first, not merely exist.
    for (const char* armature : {"CirculatorySystem", "Lungs", "LungsXray"}) {
        ASSERT_TRUE(armatureNamed(bodySkeleton, armature));
        EXPECT_EQ((*armatureNamed(bodySkeleton, armature))["animations"][0]["name"], "Start") << armature;
    }
}
