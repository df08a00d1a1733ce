/*
 * Validates queued controls in rounds, each round taking the whole list and leaving an empty one
 * to collect what its validations invalidate. Entries hold a plain pointer, so the alive token is
 * tested before each use of it.
 */
#include "platform/ui/ValidationQueue.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"
#include "platform/ui/Control.hpp"

namespace tavorin::platform::ui {

namespace {
// Layouts that keep invalidating each other would otherwise never let the frame end.
constexpr int kMaxRounds = 16;

int depthOf(const display::DisplayObject& object) {
    int depth = 0;
    for (const display::DisplayObject* o = object.parent(); o != nullptr; o = o->parent()) ++depth;
    return depth;
}
}  // namespace

void ValidationQueue::add(Control& control) {
    control.queued_ = true;
    entries_.push_back({&control, control.aliveToken(), 0});
}

void ValidationQueue::process() {
    // A call made from inside a validation returns at once; the outer loop picks up whatever was
    // queued.
    if (processing_) return;
    processing_ = true;
    for (int round = 0; round < kMaxRounds && !entries_.empty(); ++round) {
        std::vector<Entry> batch;
        batch.swap(entries_);
        for (auto& entry : batch)
            if (!entry.alive.expired()) entry.depth = depthOf(*entry.control);
        // The stable sort keeps controls of equal depth in the order they were queued.
        std::stable_sort(batch.begin(), batch.end(), [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
        // All flags are cleared before the first validate(), so they don't mark a control as
        // waiting once its entry has left the list.
        for (auto& entry : batch)
            if (!entry.alive.expired()) entry.control->queued_ = false;
        // The token is tested again because validating one control may destroy another in the
        // batch. Controls off the stage are dropped from the queue.
        for (auto& entry : batch)
            if (!entry.alive.expired() && entry.control->stage() != nullptr) entry.control->validate();
    }
    if (!entries_.empty())
        core::Log::trace("ValidationQueue", std::to_string(entries_.size()) +
                                                " controls still invalid after " + std::to_string(kMaxRounds) +
                                                " layout passes; they wait for the next frame");
    processing_ = false;
}

}  // namespace tavorin::platform::ui
