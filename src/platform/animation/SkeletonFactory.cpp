/*
 * Keeps skeletons and atlases in two maps by name and builds armatures out of one of each.
 * buildArmature() resolves the names and logs what is missing; build() then fills the slots,
 * calling itself for nested armatures and image() for pictures. The key of the first entry is
 * remembered beside each map, so that an empty name can stand for it in find().
 */
#include "platform/animation/SkeletonFactory.hpp"

#include "platform/core/Log.hpp"

namespace tavorin::platform::animation {

void SkeletonFactory::addSkeletonData(std::shared_ptr<const SkeletonData> data, const std::string& name) {
    if (!data) return;
    const std::string key = name.empty() ? data->name : name;
    // Tested before the insert, while the map is still empty. Adding under a known key later
    // replaces the data but leaves the first key alone.
    if (skeletons_.empty()) firstSkeleton_ = key;
    skeletons_[key] = std::move(data);
}

void SkeletonFactory::addTextureAtlas(std::shared_ptr<display::TextureAtlas> atlas, const std::string& name) {
    if (!atlas) return;
    if (atlases_.empty()) firstAtlas_ = name;
    atlases_[name] = std::move(atlas);
}

template <class T>
std::shared_ptr<T> SkeletonFactory::find(const std::map<std::string, std::shared_ptr<T>>& items, const std::string& first,
                                         const std::string& name) {
    // With nothing added, the remembered key is empty and the map has no entry, so the result is
    // null.
    auto it = items.find(name.empty() ? first : name);
    return it == items.end() ? nullptr : it->second;
}

std::shared_ptr<const SkeletonData> SkeletonFactory::getSkeletonData(const std::string& name) const {
    return find(skeletons_, firstSkeleton_, name);
}

std::shared_ptr<display::TextureAtlas> SkeletonFactory::getTextureAtlas(const std::string& name) const {
    return find(atlases_, firstAtlas_, name);
}

std::unique_ptr<Armature> SkeletonFactory::buildArmature(const std::string& armatureName, const std::string& skeletonName,
                                                         const std::string& atlasName) {
    const auto skeleton = getSkeletonData(skeletonName);
    const auto atlas = getTextureAtlas(atlasName);
    const ArmatureData* data = skeleton ? skeleton->armature(armatureName) : nullptr;
    if (data == nullptr || !atlas) {
        // The skeleton is tested first, so the last branch may read skeleton->name. A missing
        // skeleton hides a missing atlas in the message.
        const std::string missing = !skeleton ? "no skeleton data \"" + skeletonName + "\""
                                    : !atlas  ? "no texture atlas \"" + atlasName + "\""
                                              : "no armature \"" + armatureName + "\" in skeleton \"" + skeleton->name + "\"";
        core::Log::trace("SkeletonFactory", "cannot build \"" + armatureName + "\": " + missing);
        return nullptr;
    }
    return build(skeleton, *data, *atlas, nullptr);
}

std::unique_ptr<Armature> SkeletonFactory::build(const std::shared_ptr<const SkeletonData>& skeleton,
                                                 const ArmatureData& data, const display::TextureAtlas& atlas,
                                                 Armature* parent) {
    std::unique_ptr<Armature> armature(new Armature(skeleton, data, parent));
    // Slots of the armature are taken to match data.slots index for index.
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        Slot& slot = *armature->slots_[i];
        for (const DisplayData& d : data.slots[i].displays) {
            if (d.kind == DisplayData::Kind::Image) {
                // displays_ and children_ grow by one entry for each display, null where there is
                // nothing, so that a displayIndex from the data picks the same place in both.
                slot.displays_.push_back(image(d, atlas));
                slot.children_.push_back(nullptr);
                continue;
            }
            // The parser has made sure that no armature contains itself.
            const ArmatureData* nested = skeleton->armature(d.name);
            auto child = nested ? build(skeleton, *nested, atlas, armature.get()) : nullptr;
            // The display must be taken before the next line moves child away and leaves it null.
            slot.displays_.push_back(child ? child->display() : nullptr);
            slot.children_.push_back(std::move(child));
        }
    }
    // Comes after the loop, when the slots hold their displays and their nested armatures are
    // themselves finished.
    armature->finishBuild();
    return armature;
}

std::shared_ptr<display::DisplayObject> SkeletonFactory::image(const DisplayData& d, const display::TextureAtlas& atlas) {
    const display::Texture texture = atlas.getTexture(d.name);
    if (texture.empty()) {
        // insert() reports true only for a name not seen before, which keeps a repeated image to
        // one log line.
        if (reported_.insert(d.name).second)
            core::Log::trace("SkeletonFactory", "the atlas has no image \"" + d.name + "\"; its slot shows nothing");
        return nullptr;
    }
    auto img = std::make_shared<display::Image>(texture);
    img->setName(d.name);
    const auto atlasPivot = atlas.getPivot(d.name);
    // Each axis is settled alone: the skeleton's pivot, else the atlas's, else the middle, so an
    // image 40 wide with neither turns about x 20.
    img->setPivotX(d.pivotX.value_or(atlasPivot ? atlasPivot->x : img->width() / 2));
    img->setPivotY(d.pivotY.value_or(atlasPivot ? atlasPivot->y : img->height() / 2));
    return img;
}

std::shared_ptr<display::Image> SkeletonFactory::getTextureDisplay(const std::string& textureName,
                                                                   const std::string& atlasName) const {
    const auto atlas = getTextureAtlas(atlasName);
    if (!atlas) return nullptr;
    const display::Texture texture = atlas->getTexture(textureName);
    return texture.empty() ? nullptr : std::make_shared<display::Image>(texture);
}

void SkeletonFactory::Dispose() {
    skeletons_.clear();
    atlases_.clear();
    firstSkeleton_.clear();
    firstAtlas_.clear();
}

}  // namespace tavorin::platform::animation
