/*
 * Turns a storyboard's JSON into layers and a camera, and answers where each stands at a given
 * time. load opens the file and passes its JSON, folder and path to parse, which checks the frame
 * settings and sends the camera's and each layer's keys through readTracks. After that, pose and
 * camera only look values up, with a layer's wobbles added on top. The lookups throw on a missing
 * track, so they depend on readTracks having made one for every property.
 */
#include "kit/Storyboard.hpp"

#include "kit/ToolError.hpp"

#include <filesystem>
#include <fstream>

namespace tavorin::tools::kit {

using nlohmann::json;

namespace {

// The names here are the full set of properties a key or wobble may use; the numbers start each
// track.
const std::map<std::string, double> kLayerRests{{"x", 0}, {"y", 0}, {"scale", 1}, {"rotation", 0}, {"alpha", 1}};
const std::map<std::string, double> kCameraRests{{"x", 0}, {"y", 0}, {"zoom", 1}};

double valueOf(const std::map<std::string, Keyframes>& tracks, const std::string& name, double time) {
    return tracks.at(name).at(time);
}

}  // namespace

Storyboard Storyboard::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ToolError(path, "cannot read the storyboard");
    try {
        return parse(json::parse(in), std::filesystem::path(path).parent_path().string(), path);
    } catch (const json::exception& error) {
        // Catches missing keys and wrong types met inside parse as well as syntax errors. A
        // ToolError thrown by parse is no json::exception and passes through unchanged.
        throw ToolError(path, error.what());
    }
}

// Keys are {"t": seconds, property: value..., "ease": name}; a property missing from a key
// keeps its course, so each property runs on its own keys.
void Storyboard::readTracks(const json& keys, std::map<std::string, Keyframes>& tracks,
                            const std::map<std::string, double>& rests, const std::string& where) {
    // Every property gets a track before any key is read, so one that no key mentions can still be
    // looked up.
    for (const auto& [name, rest] : rests) tracks.emplace(name, Keyframes(rest));
    for (const json& key : keys) {
        const double time = key.at("t");
        const auto ease = Keyframes::easeNamed(key.value("ease", "inout"), where);
        // Keys {"t": 0, "x": 10}, {"t": 1, "y": 5} and {"t": 2, "x": 30} give x two entries, at 0
        // and 2, and y a single one at 1.
        for (const auto& [name, value] : key.items()) {
            if (name == "t" || name == "ease") continue;
            if (!rests.contains(name)) throw ToolError(where, "no animated property \"" + name + "\"");
            tracks.at(name).add(time, value.get<double>(), ease);
        }
    }
}

Storyboard Storyboard::parse(const json& board, const std::string& folder, const std::string& where) {
    Storyboard result;
    result.width_ = board.value("width", result.width_);
    result.height_ = board.value("height", result.height_);
    result.fps_ = board.value("fps", result.fps_);
    // Read with at, so a board without a length is refused, while the settings read with value
    // keep the class defaults.
    result.seconds_ = board.at("seconds");
    result.background_ = board.value("background", result.background_);
    // StoryboardRenderer divides by the width, so zero must not get past this point.
    if (result.width_ <= 0 || result.height_ <= 0 || result.fps_ <= 0 || result.seconds_ <= 0) {
        throw ToolError(where, "the frame size, rate and length must be positive");
    }
    readTracks(board.value("camera", json::array()), result.camera_, kCameraRests, where);
    for (const json& description : board.at("layers")) {
        Layer layer;
        layer.drawing = (std::filesystem::path(folder) / description.at("svg").get<std::string>()).string();
        // Any value other than "world" makes a screen layer.
        layer.world = description.value("space", "world") == "world";
        layer.raster = description.value("raster", 1.0);
        // The check must come first: operator[] on a const json object requires the key to exist.
        if (description.contains("anchor")) {
            layer.anchorX = description["anchor"].at(0);
            layer.anchorY = description["anchor"].at(1);
        }
        readTracks(description.value("keys", json::array()), layer.tracks, kLayerRests, where);
        for (const json& w : description.value("wobble", json::array())) {
            const std::string property = w.at("property");
            if (!kLayerRests.contains(property)) throw ToolError(where, "no animated property \"" + property + "\"");
            // The values fill Wobble's fields in declaration order, so reordering that struct
            // changes their meaning here.
            layer.wobbles.push_back({property, w.at("amplitude"), w.at("from"), w.at("to"), w.value("cycles", 1)});
        }
        result.layers_.push_back(std::move(layer));
    }
    return result;
}

LayerPose Storyboard::pose(const Layer& layer, double time) const {
    auto value = [&](const std::string& name) {
        double v = valueOf(layer.tracks, name, time);
        // Wobbles on the same property add up. With x at 100 and one cycle of amplitude 10, a
        // quarter of the way through the window gives 110.
        for (const Wobble& w : layer.wobbles) {
            if (w.property == name) v += w.at(time);
        }
        return v;
    };
    return {value("x"), value("y"), value("scale"), value("rotation"), value("alpha")};
}

CameraPose Storyboard::camera(double time) const {
    return {valueOf(camera_, "x", time), valueOf(camera_, "y", time), valueOf(camera_, "zoom", time)};
}

}  // namespace tavorin::tools::kit
