#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/store/ClassRegistry.hpp"
#include "platform/store/LocalStore.hpp"
#include "platform/store/ObjectMapper.hpp"
#include "platform/store/StoreStatus.hpp"

namespace tavorin::platform::store {

// Records in a LocalStore: each key holds the format's encoding of one value (a record, a vector
// of records, or null). A stored value that cannot be read whole is logged, a copy of its bytes is
// kept aside in the store, and the caller gets what could be read (or nothing) and keeps its
// defaults for the rest, so the next save cannot destroy the only copy of a damaged value.
// The store and the registry must outlive it.
class ObjectStore {
public:
    ObjectStore(LocalStore& store, const ClassRegistry& registry) : store_(store), mapper_(registry) {}

    template <class T>
    StoreStatus write(std::string_view key, const T& value) {
        auto bytes = mapper_.encode(value, where(key));
        if (!bytes) return unencodable(key);
        return store_.set(key, *bytes);
    }

    StoreStatus writeNull(std::string_view key) { return store_.setNull(key); }

    // nullopt when the key is absent, holds null, or holds no readable T.
    template <class T>
    std::optional<T> read(std::string_view key) {
        auto bytes = store_.get(key);
        if (!bytes) return std::nullopt;
        auto mapped = mapper_.template decode<T>(*bytes, where(key));
        if (!mapped.clean) keepAside(key, *bytes);
        return std::move(mapped.value);
    }

    // The first write of this store that failed since the last flush, its own or the store's.
    StoreStatus flush();

private:
    std::string where(std::string_view key) const;
    StoreStatus unencodable(std::string_view key);
    void keepAside(std::string_view key, std::span<const std::uint8_t> bytes);

    LocalStore& store_;
    ObjectMapper mapper_;
    StoreStatus unflushedFailure_;
};

}  // namespace tavorin::platform::store
