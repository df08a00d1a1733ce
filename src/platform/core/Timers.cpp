/*
 * Keeps timers in a queue sorted by due time and id, with a second map from id to queue key so
 * that cancel() finds an entry without a search. Both maps must change together.
 */
#include "platform/core/Timers.hpp"

namespace tavorin::platform::core {

TimerId Timers::schedule(Timer timer) {
    const Key key{timer.due, timer.id};
    byId_[timer.id] = key;
    queue_.emplace(key, std::move(timer));
    return key.second;
}

TimerId Timers::delayedCall(Duration delay, std::function<void()> callback) {
    if (delay < Duration::zero()) delay = Duration::zero();
    return schedule({nextId_++, clock_.now() + delay, Duration::zero(), 1,
                     std::make_shared<std::function<void()>>(std::move(callback))});
}

TimerId Timers::every(Duration interval, std::function<void()> callback, int repeatCount) {
    // A zero interval would fire forever within one frame.
    if (interval <= Duration::zero()) interval = Duration(1);
    // A negative count becomes 0, which repeats forever.
    return schedule({nextId_++, clock_.now() + interval, interval, repeatCount < 0 ? 0 : repeatCount,
                     std::make_shared<std::function<void()>>(std::move(callback))});
}

void Timers::cancel(TimerId id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    queue_.erase(it->second);
    byId_.erase(it);
}

bool Timers::isPending(TimerId id) const { return byId_.count(id) != 0; }

void Timers::fireUntil(TimePoint until) {
    while (!queue_.empty() && queue_.begin()->first.first <= until) {
        auto node = queue_.extract(queue_.begin());
        Timer timer = std::move(node.mapped());
        byId_.erase(timer.id);
        clock_.set(timer.due);
        const bool last = timer.remaining == 1;
        if (!last) {
            if (timer.remaining > 1) --timer.remaining;
            // Counted from the due time, not from `until`, so no drift builds up: a 100 ms timer
            // fired until 250 ms runs at 100 and 200 and is next due at 300.
            timer.due += timer.interval;
            schedule(timer);  // re-armed before the call, so the callback may cancel it
        }
        // The shared pointer keeps the function alive while it runs, even if it cancels its own
        // timer.
        auto callback = timer.callback;
        (*callback)();
    }
    clock_.set(until);
}

}  // namespace tavorin::platform::core
