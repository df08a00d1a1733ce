/*
 * Opens the database, creates its tables and prepares the four statements that the store reuses.
 * The order is fixed: the tables must exist before statements naming them can be prepared. The
 * first failing step ends the opening, and its code and message go to the caller through the
 * failure argument.
 */
#include "platform/store/StoreConnection.hpp"

#include <sqlite3.h>

namespace tavorin::platform::store {

namespace {

constexpr int BUSY_TIMEOUT_MS = 1000;

constexpr const char* SCHEMA =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value BLOB);"
    "CREATE TABLE IF NOT EXISTS set_aside (key TEXT NOT NULL, saved_at INTEGER NOT NULL, value BLOB NOT NULL);";

}  // namespace

std::unique_ptr<StoreConnection> StoreConnection::open(const std::filesystem::path& file, SqlResult& failure) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // There is no handle to ask for a message, so the text comes from the code alone.
    if (database == nullptr) {
        failure = {opened, 0, sqlite3_errstr(opened)};
        return nullptr;
    }
    // A failed open usually still yields a handle that must be closed, so it gets its owner before
    // the code is checked.
    std::unique_ptr<StoreConnection> connection(new StoreConnection(database));
    sqlite3_extended_result_codes(database, 1);
    int code = opened;
    if (code == SQLITE_OK) code = connection->configure();
    if (code != SQLITE_OK) {
        // Taken while the connection is alive; its destructor closes the handle that holds the
        // message.
        failure = connection->result(code);
        return nullptr;
    }
    return connection;
}

StoreConnection::~StoreConnection() {
    // Statements first: a database with live statements does not close.
    select_.reset();
    upsert_.reset();
    erase_.reset();
    keepAside_.reset();
    sqlite3_close_v2(database_);
}

int StoreConnection::configure() {
    // Set first, so that the schema statements already wait up to a second for another
    // connection's lock.
    sqlite3_busy_timeout(database_, BUSY_TIMEOUT_MS);
    if (const int code = sqlite3_exec(database_, SCHEMA, nullptr, nullptr, nullptr); code != SQLITE_OK) return code;
    int code = prepare(select_, "SELECT value FROM entries WHERE key = ?1");
    if (code == SQLITE_OK) {
        code = prepare(upsert_,
                       "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                       "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    }
    if (code == SQLITE_OK) code = prepare(erase_, "DELETE FROM entries WHERE key = ?1");
    if (code == SQLITE_OK) {
        // The same unreadable value met at every load is kept once.
        code = prepare(keepAside_,
                       "INSERT INTO set_aside (key, saved_at, value) SELECT ?1, ?2, ?3 "
                       "WHERE NOT EXISTS (SELECT 1 FROM set_aside WHERE key = ?1 AND value = ?3)");
    }
    return code;
}

int StoreConnection::prepare(std::unique_ptr<SqlStatement>& into, std::string_view sql) {
    into = std::make_unique<SqlStatement>(database_, sql);
    return into->prepareCode();
}

int StoreConnection::execute(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

SqlResult StoreConnection::result(int code) const {
    // A step reports a row or its end with nonzero codes that are no failures.
    const bool failed = code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE;
    if (!failed) return {};
    // SQLite keeps the message of the latest call, so ask before using the database again.
    return {code, sqlite3_system_errno(database_), sqlite3_errmsg(database_)};
}

}  // namespace tavorin::platform::store
