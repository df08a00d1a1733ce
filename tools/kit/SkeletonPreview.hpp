#pragma once

#include "kit/Bitmap.hpp"
#include "kit/TextureAtlas.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace tavorin::tools::kit {

// Draws an armature of a compiled skeleton in its rest pose with the images of its atlas, so
// the art can be looked at and checked without the game.
class SkeletonPreview {
public:
    SkeletonPreview(const nlohmann::json& skeleton, const TextureAtlas& atlas) : skeleton_(skeleton), atlas_(atlas) {}

    // The armature's origin lands at (originX, originY) of a width x height picture.
    Bitmap render(const std::string& armature, int width, int height, double originX, double originY) const;

private:
    const nlohmann::json& armature(const std::string& name) const;
    void draw(cairo_t* cr, const std::string& name, int depth) const;
    void drawImage(cairo_t* cr, const nlohmann::json& display, double alpha) const;

    const nlohmann::json& skeleton_;
    const TextureAtlas& atlas_;
};

}  // namespace tavorin::tools::kit
