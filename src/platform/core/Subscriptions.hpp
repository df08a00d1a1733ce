#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"

namespace tavorin::platform::core {

// Remembers listeners added on other objects and removes them in clear() or on destruction,
// so an owner that forgets Dispose() leaves no listener pointing at freed memory.
class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { clear(); }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    ListenerId listen(EventDispatcher& source, const std::string& type, Listener listener);
    void clear();
    bool empty() const { return links_.empty(); }

private:
    struct Link {
        std::weak_ptr<EventDispatcher*> source;
        ListenerId id;
    };
    std::vector<Link> links_;
};

}  // namespace tavorin::platform::core
