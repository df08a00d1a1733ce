/*
 * Moves the registered armatures on by the same number of seconds. Each entry pairs a raw pointer
 * with the armature's alive token, and the pointer is followed only while the token holds.
 */
#include "platform/animation/WorldClock.hpp"

#include <algorithm>

namespace tavorin::platform::animation {

void WorldClock::add(Armature& armature) {
    // An expired entry doesn't count as contained, so a new armature at a reused address can still
    // register.
    if (!contains(armature)) entries_.push_back({&armature, armature.aliveToken()});
}

void WorldClock::remove(const Armature& armature) {
    std::erase_if(entries_, [&](const Entry& e) { return e.armature == &armature; });
}

bool WorldClock::contains(const Armature& armature) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.armature == &armature && !e.alive.expired(); });
}

std::size_t WorldClock::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive.expired(); }));
}

void WorldClock::advanceTime(core::Duration elapsed) {
    std::erase_if(entries_, [](const Entry& e) { return e.alive.expired(); });
    const double seconds = core::ToSeconds(std::max(elapsed, core::Duration::zero()));
    // Listeners may add or remove armatures while this runs, which would invalidate iterators into
    // entries_; the loop walks a copy instead.
    const auto snapshot = entries_;
    for (const Entry& e : snapshot) {
        // A listener of an earlier armature may have destroyed or unregistered this one.
        if (e.alive.expired() || !contains(*e.armature)) continue;
        e.armature->advanceTime(seconds);
    }
}

}  // namespace tavorin::platform::animation
