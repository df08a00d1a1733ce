/*
 * Names values for the log, sets damaged bytes aside and remembers a failed encoding until the
 * next flush.
 */
#include "platform/store/ObjectStore.hpp"

#include <utility>

#include "platform/core/Log.hpp"

namespace tavorin::platform::store {

std::string ObjectStore::where(std::string_view key) const {
    return store_.file().filename().string() + " \"" + std::string(key) + "\"";
}

StoreStatus ObjectStore::unencodable(std::string_view key) {
    StoreStatus status(StoreError::Unencodable, where(key) + ": the value cannot be written");
    // Later failures do not replace the first one.
    if (unflushedFailure_.ok()) unflushedFailure_ = status;
    return status;
}

void ObjectStore::keepAside(std::string_view key, std::span<const std::uint8_t> bytes) {
    if (store_.keepAside(key, bytes)) {
        core::Log::trace("store::ObjectStore", where(key) + ": a copy of the stored bytes is kept in the table set_aside");
    }
}

StoreStatus ObjectStore::flush() {
    // Runs even when an encoding failure is pending, so accepted writes are still flushed. The
    // pending failure is then returned instead of the store's status, and cleared.
    StoreStatus stored = store_.flush();
    if (!unflushedFailure_.ok()) return std::exchange(unflushedFailure_, StoreStatus{});
    return stored;
}

}  // namespace tavorin::platform::store
