#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/animation/Armature.hpp"
#include "platform/animation/SkeletonData.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace tavorin::platform::animation {

// Builds armatures from skeleton data and a texture atlas, each kept under a name of the
// caller's choosing ("xml", "texture", ...). Armatures it built keep the data and textures
// they use, so disposing the factory first is harmless.
class SkeletonFactory {
public:
    // An empty name takes the data's own name.
    void addSkeletonData(std::shared_ptr<const SkeletonData> data, const std::string& name = "");
    void addTextureAtlas(std::shared_ptr<display::TextureAtlas> atlas, const std::string& name);
    std::shared_ptr<const SkeletonData> getSkeletonData(const std::string& name) const;
    std::shared_ptr<display::TextureAtlas> getTextureAtlas(const std::string& name) const;

    // The armature with its nested armatures, its default animation started. Empty names take
    // the first data or atlas added. Null, after one log line, when the data, the atlas or the
    // armature is missing. An image the atlas lacks shows nothing (one log line per image).
    std::unique_ptr<Armature> buildArmature(const std::string& armatureName, const std::string& skeletonName = "",
                                            const std::string& atlasName = "");

    // An image of an atlas region; null when the atlas or the region is missing.
    std::shared_ptr<display::Image> getTextureDisplay(const std::string& textureName, const std::string& atlasName = "") const;

    // Forgets every skeleton and atlas.
    void Dispose();

private:
    template <class T>
    static std::shared_ptr<T> find(const std::map<std::string, std::shared_ptr<T>>& items, const std::string& first,
                                   const std::string& name);
    std::unique_ptr<Armature> build(const std::shared_ptr<const SkeletonData>& skeleton, const ArmatureData& data,
                                    const display::TextureAtlas& atlas, Armature* parent);
    std::shared_ptr<display::DisplayObject> image(const DisplayData& display, const display::TextureAtlas& atlas);

    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
    std::map<std::string, std::shared_ptr<display::TextureAtlas>> atlases_;
    std::string firstSkeleton_;
    std::string firstAtlas_;
    std::set<std::string> reported_;  // missing images already logged
};

}  // namespace tavorin::platform::animation
