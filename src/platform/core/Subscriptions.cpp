/*
 * Stores each listener's id with a weak token of its source, so clear() can skip a source whose
 * token has expired instead of calling into it.
 */
#include "platform/core/Subscriptions.hpp"

namespace tavorin::platform::core {

ListenerId Subscriptions::listen(EventDispatcher& source, const std::string& type, Listener listener) {
    const ListenerId id = source.addEventListener(type, std::move(listener), this);
    links_.push_back({source.aliveToken(), id});
    return id;
}

void Subscriptions::clear() {
    for (const auto& link : links_)
        if (auto alive = link.source.lock()) (*alive)->removeEventListener(link.id);
    links_.clear();
}

}  // namespace tavorin::platform::core
