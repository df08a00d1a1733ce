/*
 * Looks up atlas regions by name and carries them to and from XML, one SubTexture element per
 * region under a root that names the page image. writeXml and readXml share their attribute names,
 * so a change in one needs the same change in the other. Neither touches the image member.
 */
#include "kit/TextureAtlas.hpp"

#include "kit/ToolError.hpp"

#include <pugixml.hpp>

namespace tavorin::tools::kit {

const AtlasRegion* TextureAtlas::find(const std::string& name) const {
    // Scans in order, so the first of several equal names wins. The pointer leads into regions and
    // is no longer valid once that vector reallocates.
    for (const AtlasRegion& region : regions) {
        if (region.name == name) return &region;
    }
    return nullptr;
}

void TextureAtlas::writeXml(const std::string& path, const std::string& imagePath) const {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TextureAtlas");
    root.append_attribute("imagePath") = imagePath.c_str();
    for (const AtlasRegion& region : regions) {
        pugi::xml_node node = root.append_child("SubTexture");
        node.append_attribute("name") = region.name.c_str();
        node.append_attribute("x") = region.x;
        node.append_attribute("y") = region.y;
        node.append_attribute("width") = region.width;
        node.append_attribute("height") = region.height;
        // Leaving these out is how an untrimmed region is marked: readXml takes the presence of
        // frameWidth as the flag.
        if (region.trimmed) {
            node.append_attribute("frameX") = region.frameX;
            node.append_attribute("frameY") = region.frameY;
            node.append_attribute("frameWidth") = region.frameWidth;
            node.append_attribute("frameHeight") = region.frameHeight;
        }
    }
    if (!doc.save_file(path.c_str(), "  ")) throw ToolError(path, "cannot write the atlas description");
}

TextureAtlas TextureAtlas::readXml(const std::string& path, std::string* imagePath) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) throw ToolError(path, std::string("malformed atlas XML: ") + parsed.description());
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) throw ToolError(path, "no TextureAtlas element");
    // Callers that do not need the page's name may pass null.
    if (imagePath) *imagePath = root.attribute("imagePath").value();
    TextureAtlas atlas;
    for (pugi::xml_node node : root.children("SubTexture")) {
        AtlasRegion region;
        region.name = node.attribute("name").value();
        // pugixml reads a missing attribute as 0, or as empty text for the name, so an incomplete
        // SubTexture still becomes a region.
        region.x = node.attribute("x").as_int();
        region.y = node.attribute("y").as_int();
        region.width = node.attribute("width").as_int();
        region.height = node.attribute("height").as_int();
        // Tests that the attribute exists, not its value, so frameWidth="0" still counts as
        // trimmed.
        region.trimmed = static_cast<bool>(node.attribute("frameWidth"));
        region.frameX = node.attribute("frameX").as_int();
        region.frameY = node.attribute("frameY").as_int();
        region.frameWidth = node.attribute("frameWidth").as_int();
        region.frameHeight = node.attribute("frameHeight").as_int();
        atlas.regions.push_back(region);
    }
    return atlas;
}

}  // namespace tavorin::tools::kit
