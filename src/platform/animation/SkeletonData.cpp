/*
 * Finds an armature by linear search; the first match wins, and the pointer returned is into the
 * armatures vector itself.
 */
#include "platform/animation/SkeletonData.hpp"

#include <algorithm>

namespace tavorin::platform::animation {

const ArmatureData* SkeletonData::armature(std::string_view armatureName) const {
    auto it = std::find_if(armatures.begin(), armatures.end(), [&](const ArmatureData& a) { return a.name == armatureName; });
    return it == armatures.end() ? nullptr : &*it;
}

}  // namespace tavorin::platform::animation
