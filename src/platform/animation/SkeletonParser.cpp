/*
 * Turns skeleton JSON into a SkeletonData, or into null and a log line at the first rule the
 * document breaks. parseFile() loads text, parse() makes JSON of it, and fromObject() has a new
 * Reader walk the document through Node, a value paired with its path. Names become indices while
 * reading, so bones must come before slots and slots before animations. References between
 * armatures wait until all of them are read. A broken rule throws Refusal, which fromObject()
 * catches, so half-read data is never handed out.
 */
#include "platform/animation/SkeletonParser.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.hpp"

namespace tavorin::platform::animation {

namespace {

using nlohmann::json;

constexpr int kVersion = 1;

// Thrown inside the parser only; parse() turns it into the one log line.
struct Refusal {
    // Path within the document, such as armatures[2].slots[0].bone; empty for the root, and then
    // left out of the log line.
    std::string place;
    std::string problem;
};

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The value at one place of the document, with the path that names that place.
class Node {
public:
    Node(const json& value, std::string place) : value_(value), place_(std::move(place)) {}

    [[noreturn]] void refuse(const std::string& problem) const { throw Refusal{place_, problem}; }

    bool has(const char* key) const { return value_.contains(key); }
    Node at(const char* key) const {
        // The temporary Node exists for its path alone: the refusal names the absent key rather
        // than the object that lacks it.
        if (!value_.contains(key)) Node(value_, child(key)).refuse("missing");
        return Node(value_.at(key), child(key));
    }
    std::vector<Node> items(const char* key, bool required) const {
        std::vector<Node> out;
        // An optional list may be absent and then counts as empty; once present, it must be an
        // array of objects like a required one.
        if (!required && !has(key)) return out;
        const Node list = at(key);
        if (!list.value_.is_array()) list.refuse("not an array");
        for (std::size_t i = 0; i < list.value_.size(); ++i) {
            Node item(list.value_[i], list.place_ + "[" + std::to_string(i) + "]");
            if (!item.value_.is_object()) item.refuse("not an object");
            out.push_back(std::move(item));
        }
        return out;
    }

    std::string text() const {
        if (!value_.is_string()) refuse("not a string");
        return value_.get<std::string>();
    }
    double number() const {
        if (!value_.is_number()) refuse("not a number");
        return value_.get<double>();
    }
    int integer() const {
        const double v = number();
        // A number written 3.0 passes and 2.5 does not. The limit of 1e9 keeps the cast below
        // within a 32-bit int.
        if (v != std::floor(v) || std::abs(v) > 1e9) refuse("not a whole number");
        return static_cast<int>(v);
    }

    std::string text(const char* key, std::string fallback) const { return has(key) ? at(key).text() : fallback; }
    double number(const char* key, double fallback) const { return has(key) ? at(key).number() : fallback; }
    double notNegative(const char* key, double fallback) const {
        const double v = number(key, fallback);
        // at() finds the key here because a negative value came from the document: the callers'
        // fallback is 0.
        if (v < 0) at(key).refuse("below 0");
        return v;
    }
    std::uint32_t color(const char* key, std::uint32_t fallback) const {
        if (!has(key)) return fallback;
        const Node n = at(key);
        const std::string s = n.text();
        // Checked in full before std::stoul, which would otherwise throw its own exception or stop
        // early at a bad digit. "#FF8000" passes and becomes 0xFF8000.
        const bool ok = s.size() == 7 && s[0] == '#' &&
                        std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
        if (!ok) n.refuse("not a colour \"#RRGGBB\"");
        return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    }

    const std::string& place() const { return place_; }
    // The root has an empty place, so its children get no leading dot: "armatures", then
    // "armatures[0].name".
    std::string child(const char* key) const { return place_.empty() ? key : place_ + "." + key; }

private:
    // A reference into the document, which must outlive the Node. What the Reader keeps for later
    // is the place string, not the Node.
    const json& value_;
    std::string place_;
};

float radians(double degrees) { return static_cast<float>(degrees * std::numbers::pi / 180.0); }

// Fields absent from the node come from fallback. Its rotation is already in radians, so only a
// rotation read from the document is converted; 90 degrees becomes about 1.5708.
Transform readTransform(const Node& n, const Transform& fallback) {
    return {static_cast<float>(n.number("x", fallback.x)), static_cast<float>(n.number("y", fallback.y)),
            n.has("rotation") ? radians(n.at("rotation").number()) : fallback.rotation,
            static_cast<float>(n.number("scaleX", fallback.scaleX)),
            static_cast<float>(n.number("scaleY", fallback.scaleY))};
}

Ease readEase(const Node& key) {
    // No ease means linear, while an unknown name is refused rather than replaced by linear.
    if (!key.has("ease")) return Ease::linear();
    const Node n = key.at("ease");
    auto ease = Ease::byName(n.text());
    if (!ease) n.refuse("unknown ease " + inQuotes(n.text()));
    return *ease;
}

// Call this before the new item is pushed, or the item would be found as its own duplicate. The
// refusal points at the later of the two names.
template <class T>
void requireUnique(const std::vector<T>& items, const Node& node, const std::string& name, const char* what) {
    if (std::any_of(items.begin(), items.end(), [&](const T& item) { return item.name == name; }))
        node.at("name").refuse(std::string("a second ") + what + " " + inQuotes(name));
}

// A check that needs every armature read first.
struct ChildPlayCheck {
    // Indices rather than pointers, because the vectors they refer to are still growing when the
    // check is recorded.
    int armature;
    int slot;
    std::string animation;
    std::string place;
};

class Reader {
public:
    std::shared_ptr<SkeletonData> read(const json& doc) {
        const Node root(doc, "");
        if (!doc.is_object()) root.refuse("not an object");
        const Node version = root.at("version");
        // Tested ahead of the other fields, so a document of another version is refused for that
        // and not for some field that differs.
        if (version.integer() != kVersion) version.refuse("unsupported version " + std::to_string(version.integer()));
        auto data = std::make_shared<SkeletonData>();
        data->name = root.text("name", "");
        // Set before the armatures are read, since readAnimation() and readFrame() divide by it to
        // get seconds. The test for above 0 keeps that division valid.
        frameRate_ = root.number("frameRate", 24);
        if (frameRate_ <= 0) root.at("frameRate").refuse("not above 0");
        data->frameRate = frameRate_;
        for (const Node& a : root.items("armatures", true)) {
            ArmatureData armature = readArmature(a);
            requireUnique(data->armatures, a, armature.name, "armature");
            data->armatures.push_back(std::move(armature));
        }
        // Both checks look armatures up by name, and a slot may name one further down the
        // document, so they run after the loop.
        checkNesting(*data);
        checkChildPlays(*data);
        return data;
    }

private:
    // Reads the lists in order of dependence: slots look up bones, and animations look up both and
    // size their lookup tables by them.
    ArmatureData readArmature(const Node& n) {
        ArmatureData a;
        a.name = n.at("name").text();
        for (const Node& b : n.items("bones", true)) a.bones.push_back(readBone(b, a));
        for (const Node& s : n.items("slots", false)) a.slots.push_back(readSlot(s, a));
        for (const Node& m : n.items("animations", false)) {
            AnimationData anim = readAnimation(m, a);
            requireUnique(a.animations, m, anim.name, "animation");
            a.animations.push_back(std::move(anim));
        }
        a.defaultAnimation = n.text("defaultAnimation", "");
        if (!a.defaultAnimation.empty() && a.animation(a.defaultAnimation) == nullptr)
            n.at("defaultAnimation").refuse("no animation " + inQuotes(a.defaultAnimation));
        // Pushed last, so while an armature is being read the size of this list is its own index:
        // 2 while reading the third. readSlotTimeline() relies on that, and checkNesting() on the
        // order matching data.armatures.
        armatureNodes_.push_back(n.place());
        return a;
    }

    BoneData readBone(const Node& n, const ArmatureData& a) {
        BoneData b;
        b.name = n.at("name").text();
        requireUnique(a.bones, n, b.name, "bone");
        if (n.has("parent")) {
            const std::string parent = n.at("parent").text();
            // a holds just the bones read so far, so a parent is found only if it stands earlier.
            // This gives the parents-first order that SkeletonPose::updateWorld() needs, and rules
            // out loops and a bone being its own parent.
            b.parent = a.boneIndex(parent);
            if (b.parent < 0) n.at("parent").refuse("no earlier bone " + inQuotes(parent));
        }
        b.rest = readTransform(n, Transform{});
        return b;
    }

    SlotData readSlot(const Node& n, const ArmatureData& a) {
        SlotData s;
        s.name = n.at("name").text();
        requireUnique(a.slots, n, s.name, "slot");
        const std::string bone = n.at("bone").text();
        s.bone = a.boneIndex(bone);
        if (s.bone < 0) n.at("bone").refuse("no bone " + inQuotes(bone));
        // Displays come before displayIndex, whose range check counts them.
        for (const Node& d : n.items("displays", false)) s.displays.push_back(readDisplay(d));
        s.displayIndex = readDisplayIndex(n, s, 0);
        s.alpha = static_cast<float>(readAlpha(n, 1));
        s.color = n.color("color", 0xFFFFFF);
        return s;
    }

    static DisplayData readDisplay(const Node& n) {
        DisplayData d;
        const std::string type = n.at("type").text();
        if (type == "armature")
            d.kind = DisplayData::Kind::Armature;
        else if (type != "image")
            n.at("type").refuse("not \"image\" or \"armature\"");
        d.name = n.at("name").text();
        d.offset = readTransform(n, Transform{});
        // Left empty when absent, which is how SkeletonFactory::image() knows to turn to the
        // atlas's pivot.
        if (n.has("pivotX")) d.pivotX = static_cast<float>(n.at("pivotX").number());
        if (n.has("pivotY")) d.pivotY = static_cast<float>(n.at("pivotY").number());
        return d;
    }

    static int readDisplayIndex(const Node& n, const SlotData& s, int fallback) {
        if (!n.has("displayIndex")) return fallback;
        const Node d = n.at("displayIndex");
        const int i = d.integer();
        // -1 shows nothing. With two displays, -1, 0 and 1 pass and 2 is refused.
        if (i < -1 || i >= static_cast<int>(s.displays.size()))
            d.refuse("not -1 or the index of one of the slot's " + std::to_string(s.displays.size()) + " displays");
        return i;
    }

    static double readAlpha(const Node& n, double fallback) {
        const double v = n.number("alpha", fallback);
        // Both fallbacks in use, 1 and a slot's checked alpha, lie in range, so a value refused
        // here was in the document.
        if (v < 0 || v > 1) n.at("alpha").refuse("not within 0..1");
        return v;
    }

    AnimationData readAnimation(const Node& n, const ArmatureData& a) {
        AnimationData m;
        m.name = n.at("name").text();
        // Called for its refusal when the key is absent; the fallback of 0 on the next line is
        // therefore never used.
        n.at("duration");  // required
        const double frames = n.notNegative("duration", 0);
        // Frames become seconds: 48 frames at a rate of 24 last 2 seconds. The frame count itself
        // is still passed on, as the upper limit for keys and events.
        m.duration = frames / frameRate_;
        m.loop = n.has("loop") ? n.at("loop").integer() : 1;
        if (m.loop < 0) n.at("loop").refuse("below 0");
        m.fadeIn = n.notNegative("fadeIn", 0);
        // Indexed by bone and by slot: -1 means no timeline, otherwise the value is an index into
        // m.bones or m.slots. The timeline readers also use it to spot a second timeline for the
        // same target.
        m.timelineOfBone.assign(a.bones.size(), -1);
        m.timelineOfSlot.assign(a.slots.size(), -1);
        for (const Node& t : n.items("bones", false)) readBoneTimeline(t, a, frames, m);
        for (const Node& t : n.items("slots", false)) readSlotTimeline(t, a, frames, m);
        // Passing -1 as the previous time switches off the rising-order rule, as times start at 0.
        // Events may thus stand in any order and share a frame.
        for (const Node& e : n.items("events", false))
            m.cues.push_back({readFrame(e, frames, -1), AnimationData::Cue::Kind::Event, e.at("name").text(), -1});
        // Child plays were added slot by slot and events after them, so the cues need sorting by
        // time. A stable sort keeps that order among equals: at the same time, a child play comes
        // before an event.
        std::stable_sort(m.cues.begin(), m.cues.end(), [](const auto& p, const auto& q) { return p.time < q.time; });
        return m;
    }

    // A key's frame in seconds; keys must rise strictly and stay within the animation.
    double readFrame(const Node& key, double frames, double previous) const {
        const Node f = key.at("frame");
        const double frame = f.number();
        if (frame < 0 || frame > frames) f.refuse("outside 0.." + std::to_string(frames));
        // The order test below compares seconds. At a rate of 24, frame 12 is 0.5 s; a next key at
        // frame 12 again is refused.
        const double time = frame / frameRate_;
        if (time <= previous) f.refuse("not after the previous key");
        return time;
    }

    template <class Timeline, class ReadKey>
    void readKeys(const Node& n, double frames, Timeline& timeline, ReadKey readKey) {
        // Below any valid time, so a first key at frame 0 counts as later than it.
        double previous = -1;
        for (const Node& k : n.items("keys", true)) {
            const double time = readFrame(k, frames, previous);
            // The frame is checked first, so readKey may already use the time, as slot keys do for
            // their cues. Time and ease are filled in here, whatever the callback left in them.
            auto key = readKey(k, time);
            key.time = time;
            key.ease = readEase(k);
            previous = key.time;
            timeline.keys.push_back(std::move(key));
        }
        // A timeline that exists has at least one key; a target without keys must have its
        // timeline left out.
        if (timeline.keys.empty()) n.at("keys").refuse("no keys");
    }

    void readBoneTimeline(const Node& n, const ArmatureData& a, double frames, AnimationData& m) {
        AnimationData::BoneTimeline t;
        const std::string bone = n.at("bone").text();
        t.bone = a.boneIndex(bone);
        if (t.bone < 0) n.at("bone").refuse("no bone " + inQuotes(bone));
        if (m.timelineOfBone[static_cast<std::size_t>(t.bone)] >= 0) n.at("bone").refuse("a second timeline");
        // A field missing from a key takes the bone's rest value, not the previous key's: with
        // rest x 10, a key giving y alone has x 10.
        const Transform& rest = a.bones[static_cast<std::size_t>(t.bone)].rest;
        readKeys(n, frames, t, [&](const Node& k, double) { return AnimationData::BoneKey{0, readTransform(k, rest), {}}; });
        // The size before the push is the index the timeline is about to get.
        m.timelineOfBone[static_cast<std::size_t>(t.bone)] = static_cast<int>(m.bones.size());
        m.bones.push_back(std::move(t));
    }

    void readSlotTimeline(const Node& n, const ArmatureData& a, double frames, AnimationData& m) {
        AnimationData::SlotTimeline t;
        const std::string slot = n.at("slot").text();
        t.slot = a.slotIndex(slot);
        if (t.slot < 0) n.at("slot").refuse("no slot " + inQuotes(slot));
        if (m.timelineOfSlot[static_cast<std::size_t>(t.slot)] >= 0) n.at("slot").refuse("a second timeline");
        const SlotData& s = a.slots[static_cast<std::size_t>(t.slot)];
        readKeys(n, frames, t, [&](const Node& k, double time) {
            AnimationData::SlotKey key;
            // As with bones, a missing alpha or colour returns to the slot's own value instead of
            // carrying on from the key before.
            key.alpha = static_cast<float>(readAlpha(k, s.alpha));
            key.color = k.color("color", s.color);
            // Has no such fallback: it stays empty, so a key that leaves the display alone differs
            // from one that asks for display 0. showsDisplays below depends on this.
            if (k.has("displayIndex")) key.displayIndex = readDisplayIndex(k, s, 0);
            if (k.has("play")) {
                const std::string play = k.at("play").text();
                // The child may be an armature not read yet, so its animation is looked up later
                // in checkChildPlays(). The place is stored now for the message.
                checks_.push_back({static_cast<int>(armatureNodes_.size()), t.slot, play, k.child("play")});
                m.cues.push_back({time, AnimationData::Cue::Kind::ChildPlay, play, t.slot});
            }
            return key;
        });
        t.showsDisplays = std::any_of(t.keys.begin(), t.keys.end(), [](const auto& k) { return k.displayIndex.has_value(); });
        m.timelineOfSlot[static_cast<std::size_t>(t.slot)] = static_cast<int>(m.slots.size());
        m.slots.push_back(std::move(t));
    }

    // Nested armatures must exist and never contain themselves.
    void checkNesting(const SkeletonData& data) const {
        // Depth-first marks: None is not visited, Open is on the path being followed, Done is
        // finished. If A holds B and B holds A, A is still Open when B reaches it, and the
        // document is refused. A Done armature may be met again, so two parents can share a child.
        // Without this check, SkeletonFactory::build() would recurse without end.
        enum class Mark { None, Open, Done };
        std::vector<Mark> marks(data.armatures.size(), Mark::None);
        std::function<void(std::size_t)> visit = [&](std::size_t i) {
            marks[i] = Mark::Open;
            const ArmatureData& a = data.armatures[i];
            for (std::size_t s = 0; s < a.slots.size(); ++s)
                for (std::size_t d = 0; d < a.slots[s].displays.size(); ++d) {
                    const DisplayData& display = a.slots[s].displays[d];
                    if (display.kind != DisplayData::Kind::Armature) continue;
                    const std::string place = armatureNodes_[i] + ".slots[" + std::to_string(s) + "].displays[" +
                                              std::to_string(d) + "].name";
                    const ArmatureData* child = data.armature(display.name);
                    if (child == nullptr) throw Refusal{place, "no armature " + inQuotes(display.name)};
                    // armature() returns a pointer into data.armatures, so the distance from its
                    // start is the child's index in marks.
                    const auto c = static_cast<std::size_t>(child - data.armatures.data());
                    if (marks[c] == Mark::Open) throw Refusal{place, "armature " + inQuotes(display.name) + " contains itself"};
                    if (marks[c] == Mark::None) visit(c);
                }
            marks[i] = Mark::Done;
        };
        // Starts from each armature not yet marked, since some may not be reachable from the
        // first.
        for (std::size_t i = 0; i < data.armatures.size(); ++i)
            if (marks[i] == Mark::None) visit(i);
    }

    // A slot key that tells a child armature to play must name an animation it has.
    void checkChildPlays(const SkeletonData& data) const {
        for (const auto& check : checks_) {
            const SlotData& slot =
                data.armatures[static_cast<std::size_t>(check.armature)].slots[static_cast<std::size_t>(check.slot)];
            // One armature display having the animation is enough; the slot's images and its other
            // children need not know it.
            const bool found = std::any_of(slot.displays.begin(), slot.displays.end(), [&](const DisplayData& d) {
                const ArmatureData* child = d.kind == DisplayData::Kind::Armature ? data.armature(d.name) : nullptr;
                return child != nullptr && child->animation(check.animation) != nullptr;
            });
            if (!found) throw Refusal{check.place, "no child armature of the slot has the animation " + inQuotes(check.animation)};
        }
    }

    double frameRate_ = 24;
    std::vector<std::string> armatureNodes_;  // the place of each armature read so far
    std::vector<ChildPlayCheck> checks_;
};

// "line L, column C" of a byte offset, which says more to a person than the offset.
std::string lineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const auto lines = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
    const auto lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    const std::size_t column = lineStart == std::string_view::npos ? offset : offset - lineStart - 1;
    return "line " + std::to_string(lines + 1) + ", column " + std::to_string(column + 1);
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonParser::parse(std::string_view text, const std::string& file) {
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // The library counts bytes from 1, so 1 is taken off to get an offset. At an unexpected
        // end of text the result equals the text's length.
        core::Log::trace("SkeletonParser", file + ": " + lineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1) + ": not JSON");
        return nullptr;
    }
    return fromObject(doc, file);
}

std::shared_ptr<const SkeletonData> SkeletonParser::fromObject(const nlohmann::json& doc, const std::string& file) {
    try {
        // A new Reader for each document, because its frame rate, places and pending checks belong
        // to one document.
        return Reader().read(doc);
    } catch (const Refusal& r) {
        core::Log::trace("SkeletonParser", file + ": " + (r.place.empty() ? "" : r.place + ": ") + r.problem);
        return nullptr;
    }
}

std::shared_ptr<const SkeletonData> SkeletonParser::parseFile(const std::string& path) {
    // Binary mode hands the bytes on unchanged, without translating line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        core::Log::trace("SkeletonParser", path + ": cannot be read");
        return nullptr;
    }
    std::ostringstream text;
    // An empty file adds nothing here, and parse() then refuses the empty text as not JSON.
    text << in.rdbuf();
    return parse(text.str(), path);
}

}  // namespace tavorin::platform::animation
