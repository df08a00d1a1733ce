/*
 * Checks a nested skeleton source and rewrites it as flat lists of bones, slots and animations for
 * each armature. The armature names are gathered and circular nesting is rejected first, then the
 * armatures are taken one at a time. The bone tree of an armature is flattened before its
 * animations are read, because these are checked against the bones and slots just collected in the
 * shared Context. Series become ordinary animations before that check. Problems found on the way
 * are thrown as ToolError, and exceptions of the JSON library are turned into it.
 */
#include "kit/SkeletonCompiler.hpp"

#include "kit/ToolError.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace tavorin::tools::kit {

using nlohmann::ordered_json;

// State of one compile call, passed down through the const methods. The source name, the armature
// names and the pivot rule hold for the whole source; the bones, the two lists and the current
// armature's name are set anew for each armature.
struct SkeletonCompiler::Context {
    std::string where;
    // Complete before the first armature is compiled, so a display may name an armature that comes
    // later in the source.
    std::set<std::string> armatureNames;
    std::set<std::string> bones;
    ordered_json boneList = ordered_json::array();
    ordered_json slotList = ordered_json::array();
    std::multimap<std::string, std::string> nested;  // armature -> armatures it shows
    std::string armature;
    bool topLeftPivots = false;
};

namespace {

// The ease names a key may use; keys rejects others. They differ from those of Keyframes, which
// says "step" and "in" where this list has "stepped" and "quadIn".
const char* const kEases[] = {"linear", "stepped", "quadIn", "quadOut", "quadInOut", "cubicIn", "cubicOut",
                              "cubicInOut", "backIn", "backOut", "backInOut", "elasticIn", "elasticOut",
                              "elasticInOut", "bounceIn", "bounceOut", "bounceInOut"};

// Lengths are scaled to the atlas and kept to a thousandth, so the files stay readable.
void copyIf(const ordered_json& from, ordered_json& to, const char* key, double factor = 1) {
    // 12.3456 at factor 0.5 becomes 6.173. Adding 0.0 turns a negative zero, as left by rounding
    // -0.0001, into a plain 0. A missing key stays missing, so no default is written here.
    if (from.contains(key)) to[key] = std::round(from[key].get<double>() * factor * 1000) / 1000 + 0.0;
}

[[noreturn]] void fail(const std::string& where, const std::string& place, const std::string& message) {
    throw ToolError(where, place + ": " + message);
}

// Frame of a key or event: "frame" as written, or "t" seconds at the skeleton's rate.
double frameOf(const ordered_json& item, double frameRate, const std::string& where, const std::string& place) {
    // "frame" wins when both are given and is not rounded; 0.1 seconds at 24 frames a second gives
    // frame 2.4, so frames need not be whole.
    if (item.contains("frame")) return item["frame"].get<double>();
    if (item.contains("t")) return std::round(item["t"].get<double>() * frameRate * 1000) / 1000;
    fail(where, place, "needs \"t\" (seconds) or \"frame\"");
}

// Mixes the red, green and blue bytes separately: "#FF0000" and "#0000FF" at 0.5 give "#800080",
// since 127.5 rounds up to 128.
std::string mixColour(const std::string& a, const std::string& b, double u, const std::string& where) {
    unsigned x = 0, y = 0;
    if (a.size() != 7 || b.size() != 7 || std::sscanf(a.c_str(), "#%x", &x) != 1 || std::sscanf(b.c_str(), "#%x", &y) != 1) {
        throw ToolError(where, "colours are written #RRGGBB");
    }
    unsigned out = 0;
    for (int shift : {16, 8, 0}) {
        // The factor 1.0 makes the difference a double. In unsigned arithmetic it would wrap
        // around whenever b's channel is darker than a's.
        const double c = ((x >> shift) & 0xFF) + (((y >> shift) & 0xFF) - ((x >> shift) & 0xFF) * 1.0) * u;
        out |= static_cast<unsigned>(std::lround(c)) << shift;
    }
    // Room for the hash sign, six digits and the closing null.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", out);
    return text;
}

// Every {"from": a, "to": b} inside a series member becomes the value at u between them.
ordered_json atStep(const ordered_json& value, double u, const std::string& where) {
    // Only an object with exactly these two members is a range; one with further members is walked
    // like other objects. String ends are taken as colours, other ends as numbers.
    if (value.is_object() && value.contains("from") && value.contains("to") && value.size() == 2) {
        if (value["from"].is_string()) return mixColour(value["from"], value["to"], u, where);
        return std::round((value["from"].get<double>() + (value["to"].get<double>() - value["from"].get<double>()) * u) * 1000) / 1000;
    }
    ordered_json out = value;
    if (value.is_structured()) {
        // Walks objects and arrays alike, so a range can sit at whatever depth, such as in a key
        // of a bone's list. Plain values come back unchanged.
        for (auto& [key, item] : out.items()) item = atStep(item, u, where);
    }
    return out;
}

// "series": {"count": n, "first": 1} makes n animations named first, first + 1, ... that step
// evenly from the "from" to the "to" of their values: gauges that show a level by animation.
ordered_json expandSeries(const ordered_json& animations, const std::string& where) {
    ordered_json out = ordered_json::array();
    for (const ordered_json& a : animations) {
        if (!a.contains("series")) {
            out.push_back(a);
            continue;
        }
        const int count = a["series"].value("count", 0), first = a["series"].value("first", 1);
        // A count of 1 would make the division by count - 1 below a division by zero.
        if (count < 2) throw ToolError(where, "a series needs a count of 2 or more");
        for (int i = 0; i < count; ++i) {
            ordered_json member = a;
            member.erase("series");
            // Both ends are reached: a count of 5 gives u = 0, 0.25, 0.5, 0.75 and 1.
            member = atStep(member, static_cast<double>(i) / (count - 1), where);
            // Replaces a name written in the source, so the members are told apart by number
            // alone.
            member["name"] = std::to_string(first + i);
            out.push_back(member);
        }
    }
    return out;
}

}  // namespace

// A bone's rest transform or a bone key: lengths scaled, "scale" standing for both axes.
void SkeletonCompiler::copyTransform(const ordered_json& from, ordered_json& to) const {
    copyIf(from, to, "x", scale_);
    copyIf(from, to, "y", scale_);
    copyIf(from, to, "rotation");
    // Comes before the single axes so that they can override it: "scale" 2 with "scaleY" 3 gives 2
    // and 3.
    if (from.contains("scale")) to["scaleX"] = to["scaleY"] = from["scale"];
    copyIf(from, to, "scaleX");
    copyIf(from, to, "scaleY");
}

// Turns one display of the source into its output form and checks that the image or armature it
// names exists. An image wins when both are given.
ordered_json SkeletonCompiler::display(const ordered_json& d, Context& context, const std::string& place) const {
    ordered_json out;
    if (d.contains("image")) {
        out["type"] = "image";
        out["name"] = d["image"];
        if (!hasImage_(d["image"])) fail(context.where, place, "no image \"" + d["image"].get<std::string>() + "\" in the atlas");
    } else if (d.contains("armature")) {
        out["type"] = "armature";
        out["name"] = d["armature"];
        if (!context.armatureNames.contains(d["armature"])) {
            fail(context.where, place, "no armature \"" + d["armature"].get<std::string>() + "\"");
        }
        context.nested.emplace(context.armature, d["armature"]);
    } else {
        fail(context.where, place, "a display shows an \"image\" or an \"armature\"");
    }
    copyIf(d, out, "x", scale_);
    copyIf(d, out, "y", scale_);
    copyIf(d, out, "rotation");
    copyIf(d, out, "scaleX");
    copyIf(d, out, "scaleY");
    // Pivots are lengths within the picture, so they take the atlas scale as positions do, while
    // rotation and scale factors do not.
    copyIf(d, out, "pivotX", scale_);
    copyIf(d, out, "pivotY", scale_);
    // Screens read a bone's position as the top-left corner of what it shows; sources that
    // say "imagePivot": "topLeft" get that for every image without writing it each time.
    if (out["type"] == "image" && context.topLeftPivots) {
        // Each axis is filled in on its own, so a pivot written in the source stays. Under
        // "centre" a missing pivot is left out, and SkeletonPreview then takes the middle of the
        // region's frame.
        if (!out.contains("pivotX")) out["pivotX"] = 0.0;
        if (!out.contains("pivotY")) out["pivotY"] = 0.0;
    }
    return out;
}

// Flattens the tree depth first, adding each bone and its slot to the context before going into
// its children. An empty parent marks a root bone, which gets no "parent" member.
void SkeletonCompiler::addBones(const ordered_json& bones, const std::string& parent, Context& context,
                                const std::string& place) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const ordered_json& b = bones[i];
        const std::string here = place + "[" + std::to_string(i) + "]";
        const std::string name = b.at("name");
        // Names must be unique within the armature because parents, slots and animations refer to
        // bones by name. Another armature may use the same name again.
        if (!context.bones.insert(name).second) fail(context.where, here, "a second bone \"" + name + "\"");
        ordered_json bone{{"name", name}};
        if (!parent.empty()) bone["parent"] = parent;
        copyTransform(b, bone);
        // Parents must stand before their children in the list: SkeletonPreview looks up the
        // parent's matrix in a single pass over it.
        context.boneList.push_back(bone);

        ordered_json displays = ordered_json::array();
        // "displays" takes precedence over the short form, and an empty list leaves the bone
        // without a slot.
        if (b.contains("displays")) {
            for (std::size_t d = 0; d < b["displays"].size(); ++d) {
                displays.push_back(display(b["displays"][d], context, here + ".displays[" + std::to_string(d) + "]"));
            }
        } else if (b.contains("image") || b.contains("armature")) {
            // In the short form the bone's own transform already places the picture, so only the
            // pivots are handed on. Passing on x or rotation too would apply them twice.
            ordered_json single = b.contains("image") ? ordered_json{{"image", b["image"]}} : ordered_json{{"armature", b["armature"]}};
            for (const char* key : {"pivotX", "pivotY"}) {
                if (b.contains(key)) single[key] = b[key];
            }
            displays.push_back(display(single, context, here));
        }
        if (!displays.empty()) {
            ordered_json slot{{"name", name}, {"bone", name}};
            if (b.contains("displayIndex")) slot["displayIndex"] = b["displayIndex"];
            if (b.contains("alpha")) slot["alpha"] = b["alpha"];
            if (b.contains("color")) slot["color"] = b["color"];
            slot["displays"] = displays;
            // Added before the children are visited, which puts a parent's slot ahead of theirs
            // and so beneath them when drawn.
            context.slotList.push_back(slot);
        }
        if (b.contains("children")) addBones(b["children"], name, context, here + ".children");
    }
}

// Builds the key list of one bone or one slot. Bone keys hold a transform with scaled lengths;
// slot keys hold members that are not lengths and are copied as they are.
ordered_json SkeletonCompiler::keys(const ordered_json& list, double frameRate, bool bone, const std::string& place) const {
    ordered_json out = ordered_json::array();
    // Below frame 0, so that the first key may sit on it.
    double last = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ordered_json& k = list[i];
        const std::string here = place + "[" + std::to_string(i) + "]";
        ordered_json key{{"frame", frameOf(k, frameRate, place, here)}};
        // The comparison is made on the converted frame, so two times in seconds that round to the
        // same thousandth of a frame are refused as well.
        if (key["frame"].get<double>() <= last) fail(place, here, "keys must go forward in time");
        last = key["frame"];
        if (bone) {
            copyTransform(k, key);
        } else {
            for (const char* name : {"alpha", "color", "displayIndex", "play"}) {
                if (k.contains(name)) key[name] = k[name];
            }
        }
        // A key without an ease is written without one; no default is chosen here.
        if (k.contains("ease")) {
            const std::string ease = k["ease"];
            if (std::find(std::begin(kEases), std::end(kEases), ease) == std::end(kEases)) fail(place, here, "no ease \"" + ease + "\"");
            key["ease"] = ease;
        }
        out.push_back(key);
    }
    return out;
}

// Needs the context as addBones left it for the same armature, since the bone and slot names are
// looked up there.
ordered_json SkeletonCompiler::animation(const ordered_json& a, const Context& context, double frameRate,
                                         const std::string& place) const {
    ordered_json out{{"name", a.at("name")}};
    // "frames" wins over "seconds"; 1.5 seconds at 24 frames a second last 36 frames.
    if (a.contains("frames")) out["duration"] = a["frames"];
    else if (a.contains("seconds")) out["duration"] = std::round(a["seconds"].get<double>() * frameRate * 1000) / 1000;
    else fail(context.where, place, "an animation needs \"seconds\" or \"frames\"");
    for (const char* key : {"loop", "fadeIn"}) {
        if (a.contains(key)) out[key] = a[key];
    }
    const std::string where = context.where + ": " + place;
    if (a.contains("bones")) {
        out["bones"] = ordered_json::array();
        for (const auto& [bone, list] : a["bones"].items()) {
            if (!context.bones.contains(bone)) fail(context.where, place, "no bone \"" + bone + "\"");
            out["bones"].push_back({{"bone", bone}, {"keys", keys(list, frameRate, true, where + ".bones." + bone)}});
        }
    }
    if (a.contains("slots")) {
        out["slots"] = ordered_json::array();
        for (const auto& [slot, list] : a["slots"].items()) {
            bool found = false;
            // Slots carry the names of their bones, but only bones with displays have one, so
            // context.bones would accept too much here.
            for (const auto& s : context.slotList) found = found || s["name"] == slot;
            if (!found) fail(context.where, place, "no slot \"" + slot + "\" (a bone that shows nothing has none)");
            out["slots"].push_back({{"slot", slot}, {"keys", keys(list, frameRate, false, where + ".slots." + slot)}});
        }
    }
    if (a.contains("events")) {
        out["events"] = ordered_json::array();
        for (const ordered_json& e : a["events"]) {
            out["events"].push_back({{"frame", frameOf(e, frameRate, context.where, place)}, {"name", e.at("name")}});
        }
    }
    return out;
}

// A nested armature may not show itself, directly or through its children.
void SkeletonCompiler::checkNesting(const ordered_json& armatures, const std::string& where) const {
    // Read from the source itself, so the check can run before an armature is compiled. An edge
    // leads from an armature to one that it shows.
    std::multimap<std::string, std::string> edges;
    for (const auto& [name, armature] : armatures.items()) {
        std::function<void(const ordered_json&)> collect = [&](const ordered_json& bones) {
            for (const ordered_json& b : bones) {
                if (b.contains("armature")) edges.emplace(name, b["armature"]);
                // The empty default lets bones without displays pass through the same loop.
                for (const ordered_json& d : b.value("displays", ordered_json::array())) {
                    if (d.contains("armature")) edges.emplace(name, d["armature"]);
                }
                if (b.contains("children")) collect(b["children"]);
            }
        };
        collect(armature.at("bones"));
    }
    std::map<std::string, int> state;  // 1 visiting, 2 done
    std::function<void(const std::string&, std::string)> visit = [&](const std::string& node, std::string path) {
        // An armature shown from several places is walked once; finding it again when done is no
        // circle.
        if (state[node] == 2) return;
        // Meeting a node still being visited means the path leads back to itself. If A shows B and
        // B shows A, the message ends in "A > B > A".
        if (state[node] == 1) throw ToolError(where, "armatures nest in a circle: " + path);
        state[node] = 1;
        auto [from, to] = edges.equal_range(node);
        for (auto it = from; it != to; ++it) visit(it->second, path + " > " + it->second);
        state[node] = 2;
    };
    // Starts from every armature, since a circle need not be reachable from the first one. A name
    // that does not exist has no edges and passes here; display reports it later.
    for (const auto& [name, _] : armatures.items()) visit(name, name);
}

ordered_json SkeletonCompiler::compile(const ordered_json& source, const std::string& where) const {
    try {
        const double frameRate = source.value("frameRate", 24.0);
        if (frameRate <= 0) throw ToolError(where, "frameRate must be positive");
        const ordered_json& armatures = source.at("armatures");
        ordered_json out{{"name", source.value("name", "")}, {"version", 1}, {"frameRate", frameRate},
                         {"armatures", ordered_json::array()}};
        Context context;
        context.where = where;
        const std::string pivot = source.value("imagePivot", "centre");
        if (pivot != "centre" && pivot != "topLeft") throw ToolError(where, "imagePivot is \"centre\" or \"topLeft\"");
        context.topLeftPivots = pivot == "topLeft";
        for (const auto& [name, _] : armatures.items()) context.armatureNames.insert(name);
        checkNesting(armatures, where);
        for (const auto& [name, armature] : armatures.items()) {
            context.armature = name;
            // Bones and slots must not leak into the next armature, or equal names would clash and
            // animations could refer to foreign bones.
            context.bones.clear();
            context.boneList = ordered_json::array();
            context.slotList = ordered_json::array();
            const std::string place = "armatures." + name;
            addBones(armature.at("bones"), "", context, place + ".bones");
            ordered_json a{{"name", name}};
            if (armature.contains("defaultAnimation")) a["defaultAnimation"] = armature["defaultAnimation"];
            a["bones"] = context.boneList;
            a["slots"] = context.slotList;
            a["animations"] = ordered_json::array();
            std::set<std::string> animationNames;
            // Expanded before the names are checked, so a series that makes "1" to "5" clashes
            // with an ordinary animation called "3".
            const ordered_json animations = expandSeries(armature.value("animations", ordered_json::array()), where);
            for (std::size_t i = 0; i < animations.size(); ++i) {
                const std::string here = place + ".animations[" + std::to_string(i) + "]";
                if (!animationNames.insert(animations[i].at("name")).second) fail(where, here, "a second animation of that name");
                a["animations"].push_back(animation(animations[i], context, frameRate, here));
            }
            // Checked last, when the names are complete; the default may therefore be a member of
            // a series.
            if (a.contains("defaultAnimation") && !animationNames.contains(a["defaultAnimation"])) {
                fail(where, place, "no default animation \"" + a["defaultAnimation"].get<std::string>() + "\"");
            }
            out["armatures"].push_back(a);
        }
        return out;
    } catch (const nlohmann::json::exception& error) {
        // Missing members and wrong types surface as JSON exceptions; rethrowing them adds the
        // name of the source.
        throw ToolError(where, error.what());
    }
}

}  // namespace tavorin::tools::kit
