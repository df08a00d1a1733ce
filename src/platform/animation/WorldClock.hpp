#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/animation/Armature.hpp"
#include "platform/core/Time.hpp"

namespace tavorin::platform::animation {

// Advances the armatures registered with it, all by the same real time, once per frame. It
// holds no armature: one destroyed while registered is skipped and forgotten.
class WorldClock {
public:
    // Adding one twice keeps one entry. Nested armatures go with their parent, not here.
    void add(Armature& armature);
    void remove(const Armature& armature);
    bool contains(const Armature& armature) const;
    std::size_t size() const;
    void clear() { entries_.clear(); }

    // Armatures added during the advance move from the next one; removed ones stop at once.
    void advanceTime(core::Duration elapsed);

private:
    struct Entry {
        Armature* armature;
        std::weak_ptr<void> alive;
    };

    std::vector<Entry> entries_;
};

}  // namespace tavorin::platform::animation
