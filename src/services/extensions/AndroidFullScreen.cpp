/*
 * Forwards full-screen calls to the native extension and turns its untyped answers into plain
 * values.
 */
#include "services/extensions/AndroidFullScreen.hpp"

namespace tavorin::services::extensions {

bool AndroidFullScreen::immersiveMode() {
    const std::any result = context_->call("immersiveMode");
    const bool* ok = std::any_cast<bool>(&result);
    return ok != nullptr && *ok;
}

// An answer that holds no int, an empty one included, counts as 0, the size callers read as
// unsupported.
int AndroidFullScreen::size(const std::string& call) const {
    const std::any result = context_->call(call);
    const int* value = std::any_cast<int>(&result);
    return value != nullptr ? *value : 0;
}

int AndroidFullScreen::immersiveWidth() const { return size("immersiveWidth"); }
int AndroidFullScreen::immersiveHeight() const { return size("immersiveHeight"); }

}  // namespace tavorin::services::extensions
