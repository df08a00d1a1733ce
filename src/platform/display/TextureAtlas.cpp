/*
 * Turns atlas XML into named sub-textures of one image and answers lookups on them. fromFile reads
 * the XML first, since it names the image, then hands both to the constructor, which passes each
 * SubTexture element to addRegion. Regions are checked one at a time, so a bad one costs a log
 * line and not the atlas. Lookups read the map that construction filled and return textures by
 * value.
 */
#include "platform/display/TextureAtlas.hpp"

#include <filesystem>

#include "platform/core/Log.hpp"
#include "platform/display/XmlFile.hpp"

namespace tavorin::platform::display {

namespace {

constexpr const char* kWhere = "TextureAtlas";

bool isAtlas(const XmlFile& xml) { return std::string_view(xml.root().name()) == "TextureAtlas"; }

}  // namespace

// A wrong root still yields an object: it keeps the texture but has no regions. The XML is read
// only during construction.
TextureAtlas::TextureAtlas(Texture texture, const XmlFile& xml) : texture_(std::move(texture)) {
    if (!isAtlas(xml)) {
        xml.report(kWhere, xml.root(), "the root element is not <TextureAtlas>");
        return;
    }
    for (const pugi::xml_node& element : xml.root().children("SubTexture")) addRegion(xml, element);
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromFile(SDL_Renderer* renderer, const std::string& xmlPath, float scale) {
    const auto xml = XmlFile::load(xmlPath);
    if (!xml) return nullptr;
    const std::string imagePath = imagePathOf(*xml);
    if (imagePath.empty()) {
        // An empty path has two causes, so the root is tested again to log the right one. An
        // imagePath that is present but blank is reported as missing too.
        xml->report(kWhere, xml->root(), isAtlas(*xml) ? "missing attribute 'imagePath'" : "the root element is not <TextureAtlas>");
        return nullptr;
    }
    // An absolute imagePath replaces the XML's directory here, as the path operator / does.
    const auto image = std::filesystem::path(xmlPath).parent_path() / imagePath;
    Texture texture = Texture::fromFile(renderer, image.string(), scale);
    if (texture.empty()) return nullptr;
    return std::make_shared<TextureAtlas>(std::move(texture), *xml);
}

std::string TextureAtlas::imagePathOf(const XmlFile& xml) {
    return isAtlas(xml) ? xml.root().attribute("imagePath").value() : "";
}

void TextureAtlas::addRegion(const XmlFile& xml, const pugi::xml_node& element) {
    const std::string name = element.attribute("name").value();
    if (name.empty()) {
        xml.report(kWhere, element, "missing attribute 'name'");
        return;
    }
    // The values keep the order of the names: v[0] to v[3] are the required rectangle and hold a
    // value once n does, v[4] to v[7] are the frame, v[8] and v[9] the pivot. The optional ones
    // must be tested before use.
    const auto n = xml.numbers(kWhere, element, {"x", "y", "width", "height"},
                               {"frameX", "frameY", "frameWidth", "frameHeight", "pivotX", "pivotY"});
    if (!n) return;
    const auto& v = *n;
    const Rectangle region{*v[0], *v[1], *v[2], *v[3]};
    const Rectangle image = texture_.region();
    // Touching the image's edge is allowed, crossing it is not: in a 256 wide image, x 192 with
    // width 64 passes and x 200 with width 64 is refused.
    if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 || region.right() > image.width ||
        region.bottom() > image.height) {
        xml.report(kWhere, element,
                   "region '" + name + "' (" + std::to_string(int(region.x)) + ", " + std::to_string(int(region.y)) + ", " +
                       std::to_string(int(region.width)) + " x " + std::to_string(int(region.height)) +
                       ") reaches outside the " + std::to_string(int(image.width)) + " x " +
                       std::to_string(int(image.height)) + " image");
        return;
    }
    if (regions_.count(name) != 0) {
        xml.report(kWhere, element, "region '" + name + "' appears twice; the first one is kept");
        return;
    }
    std::optional<Rectangle> frame;
    // The frame counts only when all four attributes are there; with fewer the region is cut as if
    // it had none.
    if (v[4] && v[5] && v[6] && v[7]) frame = Rectangle{*v[4], *v[5], *v[6], *v[7]};
    std::optional<Point> pivot;
    // One pivot attribute is enough, the other becomes 0. Dividing by the texture's scale gives
    // points: pivotX 30 at scale 2 becomes 15.
    if (v[8] || v[9]) pivot = Point{v[8].value_or(0) / texture_.scale(), v[9].value_or(0) / texture_.scale()};
    regions_.emplace(name, Region{texture_.subTexture(region, frame), pivot});
}

Texture TextureAtlas::getTexture(const std::string& name) const {
    const auto it = regions_.find(name);
    return it == regions_.end() ? Texture{} : it->second.texture;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> names;
    // Names sharing a prefix lie side by side in the sorted map, so the walk starts at the first
    // candidate and stops at the first mismatch. With idle1, run1, run2 and walk1, the prefix
    // "run" visits run1 and run2 and ends at walk1. An empty prefix matches every name.
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        names.push_back(it->first);
    return names;
}

std::vector<Texture> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<Texture> textures;
    for (const std::string& name : getNames(prefix)) textures.push_back(regions_.at(name).texture);
    return textures;
}

std::optional<Point> TextureAtlas::getPivot(const std::string& name) const {
    const auto it = regions_.find(name);
    // An unknown name and a region without a pivot give the same empty result; has() tells them
    // apart.
    return it == regions_.end() ? std::nullopt : it->second.pivot;
}

}  // namespace tavorin::platform::display
