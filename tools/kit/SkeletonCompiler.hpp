#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace tavorin::tools::kit {

// Turns a skeleton source into the engine's skeleton JSON (version 1).
//
// The source says the same things more briefly: bones nest as a tree ("children"), a bone that
// shows something names it in place ("image", "armature", or "displays" with "displayIndex") and
// gets a slot of its own name (parents drawn below their children, in file order), animation
// times are in seconds ("t", "seconds") or frames ("frame", "frames"), and every length is in
// reference-art pixels, multiplied by the scale of the atlas the skeleton is built for.
class SkeletonCompiler {
public:
    using ImageCheck = std::function<bool(const std::string& region)>;

    // hasImage tells whether the atlas the skeleton pairs with has a region; scale is that
    // atlas's factor over the reference art.
    SkeletonCompiler(ImageCheck hasImage, double scale) : hasImage_(std::move(hasImage)), scale_(scale) {}

    nlohmann::ordered_json compile(const nlohmann::ordered_json& source, const std::string& where) const;

private:
    struct Context;
    void addBones(const nlohmann::ordered_json& bones, const std::string& parent, Context& context,
                  const std::string& place) const;
    nlohmann::ordered_json display(const nlohmann::ordered_json& d, Context& context, const std::string& place) const;
    nlohmann::ordered_json animation(const nlohmann::ordered_json& a, const Context& context, double frameRate,
                                     const std::string& place) const;
    nlohmann::ordered_json keys(const nlohmann::ordered_json& list, double frameRate, bool bone,
                                const std::string& place) const;
    void copyTransform(const nlohmann::ordered_json& from, nlohmann::ordered_json& to) const;
    void checkNesting(const nlohmann::ordered_json& armatures, const std::string& where) const;

    ImageCheck hasImage_;
    double scale_;
};

}  // namespace tavorin::tools::kit
