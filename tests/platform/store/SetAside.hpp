/*
 * Opens the database file on its own connection and returns the values set aside for one key,
 * oldest row first. A missing table gives an empty list, just as a key without rows does.
 */
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/Bytes.hpp"

namespace tavorin::tests {

// What the table of values set aside holds for a key, read straight from the file.
inline std::vector<platform::store::Bytes> SetAside(const std::filesystem::path& file, const std::string& key) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM set_aside WHERE key = ?1 ORDER BY rowid", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<platform::store::Bytes> values;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, 0));
        // Copies the blob at once, since SQLite keeps its pointer valid only until the next step
        // or finalize.
        values.emplace_back(data, data + sqlite3_column_bytes(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return values;
}

}  // namespace tavorin::tests
