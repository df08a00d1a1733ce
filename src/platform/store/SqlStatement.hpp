#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/store/Bytes.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace tavorin::platform::store {

// One prepared statement. Values are only ever bound to its parameters, never written into its
// text, so no key or value can change what the statement does.
class SqlStatement {
public:
    SqlStatement(sqlite3* database, std::string_view sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    int prepareCode() const { return prepareCode_; }

    int bindText(int index, std::string_view text);
    // An empty span binds an empty blob, which is a value; only bindNull binds null.
    int bindBlob(int index, std::span<const std::uint8_t> bytes);
    int bindNull(int index);
    int bindInteger(int index, std::int64_t value);
    int step();
    bool columnIsNull(int column) const;
    Bytes columnBytes(int column) const;

    // Resets the statement and clears its parameters when it goes out of scope, so that no
    // statement holds a read open (which would stall checkpoints) or a buffer between calls.
    class Use {
    public:
        explicit Use(SqlStatement& statement) : statement_(statement) {}
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        SqlStatement& statement_;
    };
    Use use() { return Use(*this); }

private:
    sqlite3_stmt* statement_ = nullptr;
    int prepareCode_ = 0;
};

}  // namespace tavorin::platform::store
