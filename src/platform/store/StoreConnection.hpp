#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/store/SqlResult.hpp"
#include "platform/store/SqlStatement.hpp"

namespace tavorin::platform::store {

// An open store database: one table of key -> value, where a value is a blob or null, and a
// table of values set aside because they could not be read. WAL mode, and every commit synced
// before it returns. Measured here for a save of three values (100 KB, 3 KB, 0.5 KB): about 1 ms
// synced at each commit, 1.3 ms with unsynced commits and a checkpoint at the flush, 0.8 ms with
// unsynced commits and one synced commit at the flush; the small gain is not worth a window in
// which a value the store has accepted can still be lost. So a crash or power cut leaves each key
// with its old value or its new one, and an accepted value is on the device.
class StoreConnection {
public:
    static std::unique_ptr<StoreConnection> open(const std::filesystem::path& file, SqlResult& failure);
    ~StoreConnection();
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    // The code a statement ended with, with the database's message and the system error behind it.
    SqlResult result(int code) const;
    // Runs fixed SQL of ours (never outside input); its result code.
    int execute(const char* sql);

    SqlStatement& select() { return *select_; }          // ?1 key -> value
    SqlStatement& upsert() { return *upsert_; }          // ?1 key, ?2 value (blob or null)
    SqlStatement& erase() { return *erase_; }            // ?1 key
    SqlStatement& keepAside() { return *keepAside_; }    // ?1 key, ?2 seconds since 1970, ?3 value

private:
    explicit StoreConnection(sqlite3* database) : database_(database) {}
    int configure();
    int prepare(std::unique_ptr<SqlStatement>& into, std::string_view sql);

    sqlite3* database_;
    std::unique_ptr<SqlStatement> select_;
    std::unique_ptr<SqlStatement> upsert_;
    std::unique_ptr<SqlStatement> erase_;
    std::unique_ptr<SqlStatement> keepAside_;
};

}  // namespace tavorin::platform::store
