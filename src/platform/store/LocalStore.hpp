#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/store/Bytes.hpp"
#include "platform/store/SqlResult.hpp"
#include "platform/store/StoreStatus.hpp"

namespace tavorin::platform::store {

class StoreConnection;

// The app's local key-value store: one database file per store name in the user's data folder
// (DataFolder), holding for each key a byte array or null. Each set or remove is one transaction,
// synced before it returns. Keys are outside input and only ever bound as parameters.
//
// Failures (a read-only folder, a full disk, a damaged file) are logged once, with the file and the
// operation, and returned as a failed StoreStatus; nothing throws. A file that is no readable
// database is renamed aside with a timestamp and replaced by an empty one, so the game starts
// with its defaults instead of failing at every launch, and the old file stays for a rescue.
class LocalStore {
public:
    // Never fails outright: a store that could not be opened answers every call with the failure.
    static LocalStore open(std::string_view name);

    LocalStore(LocalStore&& other) noexcept;
    LocalStore& operator=(LocalStore&& other) noexcept;
    ~LocalStore();

    bool isOpen() const { return connection_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }
    const StoreStatus& openStatus() const { return openStatus_; }

    // The bytes under the key; nullopt when the key is absent, holds null, or cannot be read.
    std::optional<Bytes> get(std::string_view key);
    // Whether the key exists, holding bytes or null.
    bool contains(std::string_view key);

    // Runs writes as one transaction: the values its set, setNull and remove calls give reach the
    // device together or not at all, so a crash or power cut in between leaves every key as it
    // was. writes returns a failure of its own (a value it could not encode) or success. That, or
    // any write failing, rolls the whole back; once one write has failed, the later ones are
    // refused with that failure. Returns the failure, which the next flush reports too. A call
    // inside writes joins the running transaction.
    StoreStatus transaction(const std::function<StoreStatus()>& writes);

    StoreStatus set(std::string_view key, std::span<const std::uint8_t> value);
    StoreStatus setNull(std::string_view key);
    StoreStatus remove(std::string_view key);

    // Every accepted write is already on the device (see StoreConnection), so a flush has nothing
    // left to write: it reports the first write that failed since the previous flush, so a caller
    // that checks only the flush of a save still learns that the save did not happen.
    StoreStatus flush();

    // Keeps a copy of a value that could not be read, in the same file, before defaults replace it.
    StoreStatus keepAside(std::string_view key, std::span<const std::uint8_t> value);

    void close();

private:
    using Operation = std::function<int(StoreConnection&)>;

    LocalStore();
    void connect();
    SqlResult run(std::string_view operation, const Operation& body);
    bool replaceDamagedFile(const SqlResult& cause, std::string_view operation);
    bool moveDamagedFileAside();
    StoreStatus write(std::string_view operation, std::string_view key, const Operation& body);
    StoreStatus upsert(std::string_view operation, std::string_view key,
                       std::optional<std::span<const std::uint8_t>> value);
    StoreStatus checkKey(std::string_view operation, std::string_view key) const;
    StoreStatus report(std::string_view operation, std::string_view key, const SqlResult& result) const;

    std::filesystem::path file_;
    std::unique_ptr<StoreConnection> connection_;
    StoreStatus fail(StoreStatus status);
    StoreStatus finishTransaction(StoreStatus failure);

    StoreStatus openStatus_;
    StoreStatus unflushedFailure_;
    bool inTransaction_ = false;
    StoreStatus transactionFailure_;
};

}  // namespace tavorin::platform::store
