/*
 * Checks how skeleton JSON becomes armature data, and how faulty input is refused. The good
 * document is the shared fixture, whose values are followed through unit conversion, defaults from
 * the rest pose and the ordering of cues. For bad input the parser returns null and logs one line
 * with the source name, the path to the faulty value and the reason. Parsing from text, from a
 * file and from a document already read as JSON are covered, and the fixture class collects the
 * log lines the tests count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/animation/SkeletonParser.hpp"
#include "platform/core/Log.hpp"
#include "platform/animation/SkeletonFixture.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::animation;

namespace {

// Diverts the log into lines for the length of one test. The sink holds a pointer to this object,
// so TearDown must put the previous one back before the object is destroyed.
class SkeletonParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = core::Log::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { core::Log::setSink(previous_); }

    std::vector<std::string> lines;

private:
    core::Log::Sink previous_;
};

// The file gives angles in degrees, the parsed data holds radians.
constexpr float kDegree = static_cast<float>(std::numbers::pi / 180);

// Wraps the text of one or more armatures, separated by commas, into a document that is otherwise
// valid, so the fault lies in the part passed in.
std::string withArmature(const std::string& armature) {
    return R"({"version": 1, "armatures": [)" + armature + "]}";
}

}  // namespace

TEST_F(SkeletonParserTest, ReadsArmaturesBonesSlotsAndAnimations) {
    auto data = SkeletonParser::parse(kBodySkeleton, "body/skeleton.json");
    ASSERT_NE(data, nullptr);
    // The fixture contains an unknownKey, so this also shows that keys the parser does not know
    // are passed over without a log line.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(data->name, "body");
    EXPECT_EQ(data->frameRate, 10);
    ASSERT_EQ(data->armatures.size(), 2u);

    const ArmatureData* body = data->armature("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(data->armature("Nobody"), nullptr);
    EXPECT_EQ(body->defaultAnimation, "Beat");
    ASSERT_EQ(body->bones.size(), 4u);
    // Lookups give a signed index because -1 stands for none; the cast is needed to index the
    // vector.
    const BoneData& arm = body->bones[static_cast<std::size_t>(body->boneIndex("Arm"))];
    EXPECT_EQ(arm.parent, body->boneIndex("Root"));
    EXPECT_FLOAT_EQ(arm.rest.rotation, 90 * kDegree);
    // The file gives Arm no scale, and a missing scale means 1, not 0.
    EXPECT_EQ(arm.rest.scaleY, 1);
    EXPECT_EQ(body->bones[0].parent, -1);

    const SlotData& light = body->slots[static_cast<std::size_t>(body->slotIndex("Light"))];
    EXPECT_EQ(light.bone, body->boneIndex("Hand"));
    EXPECT_EQ(light.alpha, 0.5f);
    EXPECT_EQ(light.color, 0x00FF00u);
    ASSERT_EQ(light.displays.size(), 2u);
    EXPECT_EQ(light.displays[1].name, "Body/LightOn");
    EXPECT_EQ(light.displays[1].offset.x, 1);
    // A pivot left out stays empty, which keeps it distinct from a pivot set to 0.
    EXPECT_FALSE(light.displays[0].pivotX.has_value());
    EXPECT_EQ(body->slots[0].displays[0].pivotY, 5.f);
    EXPECT_EQ(body->slots[2].displays[0].kind, DisplayData::Kind::Armature);

    const AnimationData* wave = body->animation("Wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_DOUBLE_EQ(wave->duration, 1.0);  // 10 frames at 10 per second
    EXPECT_EQ(wave->loop, 2);
    EXPECT_EQ(body->animation("Beat")->loop, 0);
    // Given in seconds already: unlike the duration it is not divided by the frame rate, which
    // would give 0.02.
    EXPECT_DOUBLE_EQ(body->animation("Beat")->fadeIn, 0.2);
    // A key that leaves a value out takes the bone's rest value.
    const auto& hand = wave->bones[static_cast<std::size_t>(wave->timelineOfBone[2])];
    EXPECT_EQ(hand.keys[0].value.x, 4);
    EXPECT_EQ(hand.keys[0].value.scaleX, 2);
    // Frame 5 at 10 frames per second is 0.5 s; x comes from the key itself.
    EXPECT_EQ(hand.keys[1].value.x, 8);
    EXPECT_DOUBLE_EQ(hand.keys[1].time, 0.5);
    EXPECT_EQ(wave->timelineOfBone[0], -1);
    const auto& lightKeys = wave->slots[0].keys;
    EXPECT_EQ(lightKeys[0].color, 0x00FF00u);  // rest colour
    EXPECT_EQ(lightKeys[1].color, 0xFF0000u);
    // True here because the slot's keys set a displayIndex.
    EXPECT_TRUE(wave->slots[0].showsDisplays);
    // Events in time order whatever the file's order; child plays are cues too.
    ASSERT_EQ(wave->cues.size(), 3u);
    EXPECT_EQ(wave->cues[0].name, "begin");
    EXPECT_EQ(wave->cues[2].name, "end");
    const auto& beat = body->animation("Beat")->cues;
    ASSERT_EQ(beat.size(), 1u);
    // Comes from the play entry of a slot key, so it carries the slot whose child armature is to
    // play, here at frame 2, or 0.2 s.
    EXPECT_EQ(beat[0].kind, AnimationData::Cue::Kind::ChildPlay);
    EXPECT_EQ(beat[0].name, "Pump");
    EXPECT_EQ(beat[0].slot, body->slotIndex("Heart"));
    EXPECT_DOUBLE_EQ(beat[0].time, 0.2);
}

TEST_F(SkeletonParserTest, RefusesBadFilesWithOneLineNamingFileAndPlace) {
    // The object is left open on purpose, so that a case can add further members before it closes
    // the brace.
    const std::string bone = R"({"name": "A", "bones": [{"name": "B"}])";
    struct Case {
        std::string text;
        // Made up of the path to the value, with indexes counted from 0, and the reason; faults of
        // the whole document have no path.
        std::string expected;  // what the log line must hold after the file name
    };
    // Each text has one fault, since the parser reports a single line and the order of its checks
    // would otherwise decide the result. The cases also fix some rules: a parent must come before
    // its children in the list, an armature may not contain itself, key frames must strictly
    // increase, and frames may not exceed the duration. A duration of 4 thus refuses frame 5,
    // while the fixture has an accepted event on the very last frame, 10 of 10.
    const std::vector<Case> cases = {
        {"{\"version\": 1,\n  \"armatures\": [}", "line 2, column 17: not JSON"},
        {"[]", "not an object"},
        {R"({"armatures": []})", "version: missing"},
        {R"({"version": 2, "armatures": []})", "version: unsupported version 2"},
        {R"({"version": 1, "frameRate": 0, "armatures": []})", "frameRate: not above 0"},
        {R"({"version": 1})", "armatures: missing"},
        {R"({"version": 1, "armatures": {}})", "armatures: not an array"},
        {withArmature(R"({"bones": []})"), "armatures[0].name: missing"},
        {withArmature(R"({"name": 3, "bones": []})"), "armatures[0].name: not a string"},
        {withArmature(R"({"name": "A"})"), "armatures[0].bones: missing"},
        {withArmature(bone + "}," + bone + "}"), "armatures[1].name: a second armature \"A\""},
        {withArmature(R"({"name": "A", "bones": [{"name": "B"}, {"name": "B"}]})"),
         "armatures[0].bones[1].name: a second bone \"B\""},
        {withArmature(R"({"name": "A", "bones": [{"name": "B", "parent": "C"}, {"name": "C"}]})"),
         "armatures[0].bones[0].parent: no earlier bone \"C\""},
        {withArmature(R"({"name": "A", "bones": [{"name": "B", "x": "1"}]})"), "armatures[0].bones[0].x: not a number"},
        {withArmature(bone + R"(, "slots": [{"name": "S", "bone": "Bak"}]})"),
         "armatures[0].slots[0].bone: no bone \"Bak\""},
        {withArmature(bone + R"(, "slots": [{"name": "S", "bone": "B", "displayIndex": 1,
                                                 "displays": [{"type": "image", "name": "i"}]}]})"),
         "armatures[0].slots[0].displayIndex: not -1 or the index of one of the slot's 1 displays"},
        {withArmature(bone + R"(, "slots": [{"name": "S", "bone": "B", "alpha": 1.5}]})"),
         "armatures[0].slots[0].alpha: not within 0..1"},
        {withArmature(bone + R"(, "slots": [{"name": "S", "bone": "B", "color": "red"}]})"),
         "armatures[0].slots[0].color: not a colour"},
        {withArmature(bone + R"(, "slots": [{"name": "S", "bone": "B", "displays": [{"type": "mesh", "name": "m"}]}]})"),
         "armatures[0].slots[0].displays[0].type: not \"image\" or \"armature\""},
        {withArmature(bone + R"(, "slots": [{"name": "S", "bone": "B", "displays": [{"type": "armature", "name": "X"}]}]})"),
         "armatures[0].slots[0].displays[0].name: no armature \"X\""},
        {withArmature(bone + R"(, "slots": [{"name": "S", "bone": "B", "displays": [{"type": "armature", "name": "A"}]}]})"),
         "armatures[0].slots[0].displays[0].name: armature \"A\" contains itself"},
        {withArmature(bone + R"(, "defaultAnimation": "Run"})"), "armatures[0].defaultAnimation: no animation \"Run\""},
        {withArmature(bone + R"(, "animations": [{"name": "Run"}]})"), "armatures[0].animations[0].duration: missing"},
        {withArmature(bone + R"(, "animations": [{"name": "Run", "duration": 4, "loop": 1.5}]})"),
         "armatures[0].animations[0].loop: not a whole number"},
        {withArmature(bone + R"(, "animations": [{"name": "Run", "duration": 4, "loop": -1}]})"),
         "armatures[0].animations[0].loop: below 0"},
        {withArmature(bone + R"(, "animations": [{"name": "Run", "duration": 4}, {"name": "Run", "duration": 1}]})"),
         "armatures[0].animations[1].name: a second animation \"Run\""},
        {withArmature(bone + R"(, "animations": [{"name": "Run", "duration": 4, "bones": [{"bone": "X", "keys": []}]}]})"),
         "armatures[0].animations[0].bones[0].bone: no bone \"X\""},
        {withArmature(bone + R"(, "animations": [{"name": "Run", "duration": 4, "bones": [{"bone": "B", "keys": []}]}]})"),
         "armatures[0].animations[0].bones[0].keys: no keys"},
        {withArmature(bone + R"(, "animations": [{"name": "Run", "duration": 4,
            "bones": [{"bone": "B", "keys": [{"frame": 2}, {"frame": 2}]}]}]})"),
         "armatures[0].animations[0].bones[0].keys[1].frame: not after the previous key"},
        {withArmature(bone + R"(, "animations": [{"name": "Run", "duration": 4,
            "bones": [{"bone": "B", "keys": [{"frame": 5}]}]}]})"),
         "armatures[0].animations[0].bones[0].keys[0].frame: outside 0..4"},
        {withArmature(bone + R"(, "animations": [{"name": "Run", "duration": 4,
            "bones": [{"bone": "B", "keys": [{"frame": 0, "ease": "wobbly"}]}]}]})"),
         "armatures[0].animations[0].bones[0].keys[0].ease: unknown ease \"wobbly\""},
        {withArmature(bone + R"(, "animations": [{"name": "Run", "duration": 4, "events": [{"frame": 9, "name": "e"}]}]})"),
         "armatures[0].animations[0].events[0].frame: outside 0..4"},
        {withArmature(bone + R"(, "slots": [{"name": "S", "bone": "B", "displays": [{"type": "image", "name": "i"}]}],
            "animations": [{"name": "Run", "duration": 4, "slots": [{"slot": "S", "keys": [{"frame": 0, "play": "Go"}]}]}]})"),
         "armatures[0].animations[0].slots[0].keys[0].play: no child armature of the slot has the animation \"Go\""},
    };
    for (const auto& c : cases) {
        // Without this the lines of earlier cases would add up and the count below would fail from
        // the second case on.
        lines.clear();
        EXPECT_EQ(SkeletonParser::parse(c.text, "hud/skeleton.json"), nullptr) << c.expected;
        // Guards lines[0] below. A failure here leaves the whole test, so the cases after it are
        // not run.
        ASSERT_EQ(lines.size(), 1u) << c.expected;
        // Searches instead of comparing the whole line, which leaves room for a prefix added by
        // the log.
        EXPECT_NE(lines[0].find("hud/skeleton.json: " + c.expected), std::string::npos) << lines[0];
    }
}

TEST_F(SkeletonParserTest, MissingFileIsLoggedOnce) {
    // A file that cannot be read ends like a bad document, with null and one line, so callers have
    // a single failure to handle.
    EXPECT_EQ(SkeletonParser::parseFile("/nonexistent/skeleton.json"), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/skeleton.json: cannot be read"), std::string::npos);
}

TEST_F(SkeletonParserTest, ReadsADocumentAlreadyParsedAsJson) {
    const auto doc = nlohmann::json::parse(kBodySkeleton);
    // The second argument takes the place of the file name in log lines, as the last check shows.
    auto data = SkeletonParser::fromObject(doc, "assets/anatomy/skeleton");
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->armature("Heart"), nullptr);
    EXPECT_EQ(SkeletonParser::fromObject(nlohmann::json::parse(R"({"version": 1})"), "assets/hud/skeleton"), nullptr);
    // Still one line after two calls: the good document logged nothing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("assets/hud/skeleton: armatures: missing"), std::string::npos);
}
