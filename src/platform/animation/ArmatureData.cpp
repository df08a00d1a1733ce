/*
 * Finds an armature's bones, slots and animations by name with a linear scan; bones and slots come
 * back as an index, animations as a pointer.
 */
#include "platform/animation/ArmatureData.hpp"

#include <algorithm>

namespace tavorin::platform::animation {

namespace {

template <class T>
int indexByName(const std::vector<T>& items, std::string_view name) {
    // The match is exact, and with duplicate names the earliest item wins.
    auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

int ArmatureData::boneIndex(std::string_view boneName) const { return indexByName(bones, boneName); }

int ArmatureData::slotIndex(std::string_view slotName) const { return indexByName(slots, slotName); }

const AnimationData* ArmatureData::animation(std::string_view animationName) const {
    const int i = indexByName(animations, animationName);
    // Points into the animations vector, so it holds only until that vector changes.
    return i < 0 ? nullptr : &animations[static_cast<std::size_t>(i)];
}

}  // namespace tavorin::platform::animation
