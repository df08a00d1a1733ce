#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Matrix.hpp"

namespace tavorin::platform::animation {

class Armature;
class Bone;

// A slot of a built armature: the displays it can show (images of the atlas, nested
// armatures, or what game code put in), one of them at a time, placed by its bone.
class Slot {
public:
    Slot(Armature& armature, std::size_t index);
    ~Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    const std::string& name() const;
    Bone& bone() const;

    // -1 shows nothing. An animation with display keys for this slot sets it again at them.
    int displayIndex() const;
    void setDisplayIndex(int index);

    // The display shown now, or null.
    std::shared_ptr<display::DisplayObject> display() const;
    // Every display, by index; null where the atlas had no such image.
    const std::vector<std::shared_ptr<display::DisplayObject>>& displays() const { return displays_; }
    // The nested armature shown now, or null.
    Armature* childArmature() const;
    // Puts any display object in place of the one at the current index (index 0 while the
    // slot shows nothing), placed like it; its own pivot is kept. The one it replaces is
    // taken off the armature, not disposed. Null empties that place.
    void setDisplay(std::shared_ptr<display::DisplayObject> display);

    std::size_t index() const { return index_; }

private:
    friend class Armature;
    friend class SkeletonFactory;

    // What the armature wrote to the shown display last, so it writes only what changed and
    // leaves alone what game code set on the display in between.
    struct Written {
        std::shared_ptr<display::DisplayObject> display;
        display::Matrix matrix;
        float alpha = 1;
        std::uint32_t color = 0xFFFFFF;
    };

    Armature* armature_;
    std::size_t index_;
    std::vector<std::shared_ptr<display::DisplayObject>> displays_;
    std::vector<std::unique_ptr<Armature>> children_;  // by display index; null for images
    Written written_;
};

}  // namespace tavorin::platform::animation
