/*
 * Looks up a handler by extension id when a context is created and forwards calls to it.
 */
#include "platform/extensions/ExtensionContext.hpp"

namespace tavorin::platform::extensions {

std::map<std::string, ExtensionContext::Handler>& ExtensionContext::standIns() {
    // Built on first use, so registering works even during static initialisation.
    static std::map<std::string, Handler> registry;
    return registry;
}

void ExtensionContext::registerStandIn(const std::string& extensionId, Handler handler) {
    if (handler)
        standIns()[extensionId] = std::move(handler);
    else
        standIns().erase(extensionId);
}

std::unique_ptr<ExtensionContext> ExtensionContext::create(const std::string& extensionId, const std::string&) {
    auto it = standIns().find(extensionId);
    // The context keeps its own copy, so registering or removing a handler later does not affect
    // it.
    Handler handler = it != standIns().end() ? it->second : Handler{};
    return std::unique_ptr<ExtensionContext>(new ExtensionContext(extensionId, std::move(handler)));
}

std::any ExtensionContext::call(const std::string& functionName, const std::vector<std::any>& arguments) {
    if (!handler_) return {};
    return handler_(functionName, arguments);
}

}  // namespace tavorin::platform::extensions
