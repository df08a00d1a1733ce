#pragma once

#include <memory>
#include <string>

#include "platform/extensions/ExtensionContext.hpp"

namespace tavorin::services::extensions {

// Android's immersive full-screen mode. Unsupported on the desktop: entering it fails and the
// immersive size is zero, so the caller falls back to the runtime's own full-screen state.
class AndroidFullScreen {
public:
    static inline const std::string EXTENSION_ID = "android.fullscreen";

    AndroidFullScreen() : context_(platform::extensions::ExtensionContext::create(EXTENSION_ID)) {}
    bool isSupported() const { return context_->isSupported(); }
    bool immersiveMode();
    int immersiveWidth() const;
    int immersiveHeight() const;

private:
    int size(const std::string& call) const;
    std::unique_ptr<platform::extensions::ExtensionContext> context_;
};

}  // namespace tavorin::services::extensions
