#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"

namespace tavorin::platform::extensions {

// The bridge to a native extension of the mobile platform. Native extensions of other parties
// don't exist on the desktop: a context reports unsupported, answers calls with nothing and never
// sends a status event, unless a local stand-in is registered for its id (a test, or a service
// the game keeps on the desktop itself). The wrappers over it then do what the game expects.
class ExtensionContext : public core::EventDispatcher {
public:
    static inline const std::string STATUS = "status";
    using Handler = std::function<std::any(const std::string& functionName, const std::vector<std::any>& arguments)>;

    static std::unique_ptr<ExtensionContext> create(const std::string& extensionId, const std::string& contextType = {});
    // Stand-ins serve every context created afterwards for that id; an empty handler removes one.
    static void registerStandIn(const std::string& extensionId, Handler handler);

    const std::string& extensionId() const { return extensionId_; }
    bool isSupported() const { return static_cast<bool>(handler_); }
    // An empty result where the call was not carried out.
    std::any call(const std::string& functionName, const std::vector<std::any>& arguments = {});
    void Dispose() { removeAllEventListeners(); }

private:
    ExtensionContext(std::string id, Handler handler) : extensionId_(std::move(id)), handler_(std::move(handler)) {}
    static std::map<std::string, Handler>& standIns();

    std::string extensionId_;
    Handler handler_;
};

}  // namespace tavorin::platform::extensions
