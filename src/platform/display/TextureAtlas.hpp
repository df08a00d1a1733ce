#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Point.hpp"
#include "platform/display/Texture.hpp"

struct SDL_Renderer;
namespace pugi {
class xml_node;
}

namespace tavorin::platform::display {

class XmlFile;

// Named regions of one texture, read from the atlas XML described in docs/formats.md.
// A faulty region is skipped with one log line; the others load.
class TextureAtlas {
public:
    // `xml` is the parsed description, `texture` its image.
    TextureAtlas(Texture texture, const XmlFile& xml);
    // Reads the XML and the image its imagePath names (relative to the XML file); nullptr,
    // after one log line, when either cannot be read or the root is not <TextureAtlas>.
    static std::shared_ptr<TextureAtlas> fromFile(SDL_Renderer* renderer, const std::string& xmlPath, float scale = 1);
    // The imagePath attribute, or empty when the root is not <TextureAtlas> or lacks it.
    static std::string imagePathOf(const XmlFile& xml);

    const Texture& texture() const { return texture_; }
    // An empty texture when there is no such region.
    Texture getTexture(const std::string& name) const;
    // Regions whose names start with `prefix`, sorted by name (the frames of an animation).
    std::vector<Texture> getTextures(const std::string& prefix = "") const;
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    bool has(const std::string& name) const { return regions_.count(name) != 0; }
    // The region's default pivot, in points, when the atlas gives one.
    std::optional<Point> getPivot(const std::string& name) const;

private:
    struct Region {
        Texture texture;
        std::optional<Point> pivot;
    };

    void addRegion(const XmlFile& xml, const pugi::xml_node& element);

    Texture texture_;
    std::map<std::string, Region> regions_;  // sorted by name, so prefix queries come out in order
};

}  // namespace tavorin::platform::display
