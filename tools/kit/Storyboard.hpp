#pragma once

#include "kit/Keyframes.hpp"
#include "kit/Wobble.hpp"

#include <map>
#include <string>
#include <vector>

namespace tavorin::tools::kit {

// Where a layer stands at one moment.
struct LayerPose {
    double x = 0, y = 0, scale = 1, rotation = 0, alpha = 1;
};

struct CameraPose {
    double x = 0, y = 0, zoom = 1;
};

// A video described as layers of SVG drawings moved by keyframes, seen through a camera.
// World layers are placed in world units and filmed by the camera; screen layers are placed in
// the storyboard's own frame (width x height) and stay put.
class Storyboard {
public:
    struct Layer {
        std::string drawing;  // SVG path, relative to the storyboard
        bool world = true;
        double raster = 1;    // rendered at this many pixels per drawing unit
        double anchorX = 0.5, anchorY = 0.5;  // of the drawing, as fractions of its size
        std::map<std::string, Keyframes> tracks;  // x, y, scale, rotation (degrees), alpha
        std::vector<Wobble> wobbles;
    };

    static Storyboard load(const std::string& path);
    static Storyboard parse(const nlohmann::json& board, const std::string& folder, const std::string& where);

    int width() const { return width_; }
    int height() const { return height_; }
    int fps() const { return fps_; }
    double seconds() const { return seconds_; }
    int frames() const { return static_cast<int>(seconds_ * fps_ + 0.5); }
    const std::vector<Layer>& layers() const { return layers_; }
    std::string background() const { return background_; }

    LayerPose pose(const Layer& layer, double time) const;
    CameraPose camera(double time) const;

private:
    static void readTracks(const nlohmann::json& keys, std::map<std::string, Keyframes>& tracks,
                           const std::map<std::string, double>& rests, const std::string& where);

    int width_ = 854, height_ = 480, fps_ = 25;
    double seconds_ = 1;
    std::string background_ = "#000000";
    std::map<std::string, Keyframes> camera_;
    std::vector<Layer> layers_;
};

}  // namespace tavorin::tools::kit
