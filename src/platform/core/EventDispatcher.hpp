#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.hpp"

namespace tavorin::platform::core {

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

// Listeners by type, optionally tagged with an owner so that one call removes all of an
// owner's listeners. Dispatch runs over a snapshot: listeners added during a dispatch wait
// for the next one, listeners removed during it are not called, and a dispatcher destroyed
// by one of its own listeners is never touched again.
class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const std::string& type, Listener listener, const void* owner = nullptr);
    void removeEventListener(ListenerId id);
    void removeEventListeners(const void* owner);
    void removeEventListenersOfType(const std::string& type);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& type) const;

    // Returns false when a listener prevented the default action.
    bool dispatchEvent(Event& event);
    bool dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

    // Becomes empty when this dispatcher is destroyed; lets holders of raw pointers check.
    std::weak_ptr<EventDispatcher*> aliveToken() const { return alive_; }

protected:
    // The next dispatcher up a bubbling chain (a display object's parent).
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Entry {
        std::string type;
        ListenerId id;
        const void* owner;
        Listener listener;
        bool removed = false;
    };

    void invoke(Event& event);

    std::vector<std::shared_ptr<Entry>> entries_;
    std::shared_ptr<EventDispatcher*> alive_;
    static ListenerId nextId_;
};

}  // namespace tavorin::platform::core
