/*
 * Stores listeners and delivers events to them, first on the target and then up its parents if the
 * event bubbles. dispatchEvent fixes the chain of dispatchers and calls invoke on each one still
 * alive; invoke runs the matching listeners from a snapshot. Entries are shared between the list
 * and the snapshots, so the removed flag reaches a dispatch already under way.
 */
#include "platform/core/EventDispatcher.hpp"

#include <algorithm>

namespace tavorin::platform::core {

// One counter serves all dispatchers, so an id from one never matches a listener of another. 0 is
// never handed out first, as counting starts at 1.
ListenerId EventDispatcher::nextId_ = 1;

// The sole lasting strong reference, so weak copies expire when this object's members are
// destroyed.
EventDispatcher::EventDispatcher() : alive_(std::make_shared<EventDispatcher*>(this)) {}

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener, const void* owner) {
    const ListenerId id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{type, id, owner, std::move(listener)}));
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    std::erase_if(entries_, [id](const auto& e) {
        if (e->id != id) return false;
        e->removed = true;
        return true;
    });
}

void EventDispatcher::removeEventListeners(const void* owner) {
    // Null matches the listeners that were added without an owner.
    std::erase_if(entries_, [owner](const auto& e) {
        if (e->owner != owner) return false;
        e->removed = true;
        return true;
    });
}

void EventDispatcher::removeEventListenersOfType(const std::string& type) {
    std::erase_if(entries_, [&type](const auto& e) {
        if (e->type != type) return false;
        e->removed = true;
        return true;
    });
}

void EventDispatcher::removeAllEventListeners() {
    // Erasing alone would not stop a running dispatch, whose snapshot still holds these entries.
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(entries_.begin(), entries_.end(), [&type](const auto& e) { return e->type == type; });
}

void EventDispatcher::invoke(Event& event) {
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : entries_)
        if (e->type == event.type()) snapshot.push_back(e);
    std::weak_ptr<EventDispatcher*> self = alive_;
    event.currentTarget_ = this;
    for (const auto& e : snapshot) {
        if (e->removed) continue;
        // Keep the callable alive even if the listener removes itself while running.
        Listener keep = e->listener;
        keep(event);
        // The local token is tested first because the listener may have destroyed this dispatcher;
        // no member is used after that.
        if (self.expired() || event.stopsImmediatePropagation()) return;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // The bubbling chain is fixed before any listener runs, as listeners may re-parent objects.
    std::vector<std::weak_ptr<EventDispatcher*>> chain{alive_};
    if (event.bubbles())
        for (EventDispatcher* p = bubbleParent(); p != nullptr; p = p->bubbleParent()) chain.push_back(p->alive_);

    event.target_ = this;
    for (const auto& link : chain) {
        // No strong reference is held across listeners, so a destroyed dispatcher reads as expired.
        EventDispatcher* current = nullptr;
        if (auto alive = link.lock()) current = *alive;
        if (current == nullptr) continue;
        current->invoke(event);
        // Plain stopPropagation lets the remaining listeners of this dispatcher run and ends only
        // the climb; the immediate form has already cut invoke short.
        if (event.stopsPropagation()) break;
    }
    // Only locals and the caller's event are used from the loop on, so this holds even if the
    // dispatcher is gone.
    event.currentTarget_ = nullptr;
    return !event.isDefaultPrevented();
}

bool EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    return dispatchEvent(event);
}

}  // namespace tavorin::platform::core
