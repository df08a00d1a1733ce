/*
 * Wraps one SQLite statement from preparation to finalization. A caller checks prepareCode, takes
 * a Use, binds parameters from index 1, steps, and reads columns from index 0 before the Use ends.
 */
#include "platform/store/SqlStatement.hpp"

#include <sqlite3.h>

namespace tavorin::platform::store {

SqlStatement::SqlStatement(sqlite3* database, std::string_view sql) {
    // On failure the statement stays null, which sqlite3_finalize accepts.
    prepareCode_ = sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
}

SqlStatement::~SqlStatement() { sqlite3_finalize(statement_); }

SqlStatement::Use::~Use() {
    sqlite3_reset(statement_.statement_);
    // A reset alone keeps the bindings.
    sqlite3_clear_bindings(statement_.statement_);
}

int SqlStatement::bindText(int index, std::string_view text) {
    // SQLite copies the text, so a temporary key is fine.
    return sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqlStatement::bindBlob(int index, std::span<const std::uint8_t> bytes) {
    // An empty span may have a null pointer, which would bind null.
    if (bytes.empty()) return sqlite3_bind_zeroblob(statement_, index, 0);
    // Not copied: the bytes must outlive the Use.
    return sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_STATIC);
}

int SqlStatement::bindNull(int index) { return sqlite3_bind_null(statement_, index); }

int SqlStatement::bindInteger(int index, std::int64_t value) { return sqlite3_bind_int64(statement_, index, value); }

int SqlStatement::step() { return sqlite3_step(statement_); }

bool SqlStatement::columnIsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

Bytes SqlStatement::columnBytes(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    // Null and an empty blob both end here; columnIsNull tells them apart.
    if (data == nullptr || size <= 0) return {};
    return Bytes(data, data + size);
}

}  // namespace tavorin::platform::store
