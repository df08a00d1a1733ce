#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Transform.hpp"
#include "platform/display/DisplayObject.hpp"

namespace tavorin::platform::animation {

class Armature;
class Slot;

// A named bone of a built armature, as game code sees it: where it stands within its
// armature, what it shows, and an offset that game code lays over the animation (a panel
// slid in, a zoom). Owned by its armature; valid while the armature lives.
class Bone {
public:
    Bone(Armature& armature, std::size_t index) : armature_(&armature), index_(index) {}

    const std::string& name() const;
    Armature& armature() const { return *armature_; }
    Bone* parent() const;

    // Within the armature: position from the parent chain, rotations added and scales
    // multiplied along it.
    const Transform& global() const;
    // The rest transform in the parent bone's space, as the file gives it.
    const Transform& origin() const;
    // Added on top of the animated transform (positions and rotation add, scales multiply);
    // takes effect at the armature's next advance or invalidUpdate().
    Transform& offset();

    // Shows or hides the displays of its slots at once.
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // The first slot on this bone (the one whose display is "the bone's display"), or null.
    Slot* slot() const;
    std::vector<Slot*> slots() const;
    // The display of the first slot: an image, the container of a nested armature, or
    // whatever game code put there; null when it shows nothing.
    std::shared_ptr<display::DisplayObject> display() const;
    // The nested armature the first slot shows, or null.
    Armature* childArmature() const;
    // A bone of that nested armature (a widget's "Text", "Pressed", ...), or null.
    Bone* childBone(std::string_view boneName) const;

    std::size_t index() const { return index_; }
    bool removed() const { return removed_; }

private:
    friend class Armature;

    Armature* armature_;
    std::size_t index_;
    bool visible_ = true;
    bool removed_ = false;
};

}  // namespace tavorin::platform::animation
