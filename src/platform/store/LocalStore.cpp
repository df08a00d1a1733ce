/*
 * Runs key-value operations on a SQLite file and turns their failures into logged statuses. Sets
 * and removes go through write, which refuses them once the running transaction has failed, checks
 * the key and records a failure; reads check the key and call run directly. run executes an
 * operation's body and, when the file proves damaged outside a transaction, swaps in an empty
 * database and executes the body again, so a body must bear running twice. transactionFailure_
 * decides between commit and rollback, while unflushedFailure_ keeps the first failure until flush
 * hands it over.
 */
#include "platform/store/LocalStore.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/core/Log.hpp"
#include "platform/store/DataFolder.hpp"
#include "platform/store/StoreConnection.hpp"

namespace tavorin::platform::store {

namespace {

constexpr std::string_view WHERE = "store::LocalStore";
constexpr std::size_t MAX_NAME_LENGTH = 64;

bool isDamaged(int code) {
    // Extended SQLite codes carry the primary code in their low 8 bits, so the mask catches the
    // variants too: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xFF is 11, SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

StoreError errorFromSystem(int systemError, StoreError otherwise) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT: return StoreError::NoSpace;
        case EROFS:
        case EACCES:
        case EPERM: return StoreError::ReadOnly;
        default: return otherwise;
    }
}

StoreError classify(const SqlResult& result) {
    switch (result.code & 0xFF) {
        case SQLITE_FULL: return StoreError::NoSpace;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return StoreError::ReadOnly;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return StoreError::Corrupt;
        case SQLITE_TOOBIG: return StoreError::InvalidArgument;
        // Codes without a case of their own, such as SQLITE_IOERR and SQLITE_CANTOPEN, are judged
        // by the system error recorded with them; 0 matches no case there and ends as Io.
        default: return errorFromSystem(result.systemError, StoreError::Io);
    }
}

// Letters, digits, '-', '_' and '.', not starting with '.': a name never leaves the data folder.
bool isValidName(std::string_view name) {
    if (name.empty() || name.size() > MAX_NAME_LENGTH || name.front() == '.') return false;
    for (const char c : name) {
        // Plain ranges, unlike isalnum, do not depend on the locale and are well defined for a
        // negative char.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        if (!plain) return false;
    }
    return true;
}

// UTC down to the second, without colons or spaces. Two calls within one second give the same
// text, so moveDamagedFileAside adds a counter when the name is taken.
std::string timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::int64_t secondsSinceEpoch() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

StoreStatus logged(StoreError error, std::string message) {
    core::Log::trace(WHERE, message);
    return StoreStatus(error, std::move(message));
}

}  // namespace

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// StoreConnection.
LocalStore::LocalStore() = default;
LocalStore::LocalStore(LocalStore&& other) noexcept = default;
LocalStore& LocalStore::operator=(LocalStore&& other) noexcept = default;
LocalStore::~LocalStore() = default;

LocalStore LocalStore::open(std::string_view name) {
    LocalStore store;
    if (!isValidName(name)) {
        store.openStatus_ = logged(StoreError::InvalidArgument, "cannot open a store named \"" + std::string(name) +
                                                                    "\": names are letters, digits, '-', '_' and '.'");
        return store;
    }
    const auto folder = DataFolder::path();
    if (!folder) {
        store.openStatus_ = logged(StoreError::Io, "cannot open store " + std::string(name) +
                                                       ": no data folder (TAVORIN_DATA_DIR, XDG_DATA_HOME and HOME unset)");
        return store;
    }
    // Set before the steps that touch the disk, so later messages can name the file.
    store.file_ = *folder / (std::string(name) + ".db");
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(*folder, error);
    if (error) {
        store.openStatus_ = logged(errorFromSystem(error.value(), StoreError::Io),
                                   folder->string() + ": cannot create the data folder: " + error.message());
        return store;
    }
    store.connect();
    return store;
}

void LocalStore::close() { connection_.reset(); }

void LocalStore::connect() {
    SqlResult failure;
    connection_ = StoreConnection::open(file_, failure);
    if (connection_) return;
    if (isDamaged(failure.code)) {
        replaceDamagedFile(failure, "open");
        return;
    }
    // SQLite retries a file it cannot create as read-only and reports that attempt's error, so
    // the folder itself tells whether it can be written.
    if ((failure.code & 0xFF) == SQLITE_CANTOPEN && ::access(file_.parent_path().c_str(), W_OK) != 0) {
        // access has just set errno. With EACCES or EROFS, classify turns the failure into
        // ReadOnly instead of Io, and report adds the system's text.
        failure.systemError = errno;
    }
    openStatus_ = report("open", {}, failure);
}

// A damaged file is moved aside and an empty store takes its place; the operation that met the
// damage then runs once more on it.
bool LocalStore::replaceDamagedFile(const SqlResult& cause, std::string_view operation) {
    // Closed before the rename, so that no connection of this store goes on using the file that is
    // moved away.
    connection_.reset();
    core::Log::trace(WHERE, file_.string() + ": " + std::string(operation) + " found no readable database (" +
                                cause.message + ")");
    if (!moveDamagedFileAside()) {
        // Built without logged, since moveDamagedFileAside has already logged why it failed.
        openStatus_ = StoreStatus(StoreError::Corrupt, file_.string() + ": damaged and cannot be moved aside");
        return false;
    }
    SqlResult failure;
    // Opened directly and not through connect, which would come back here on damage and could go
    // round in circles.
    connection_ = StoreConnection::open(file_, failure);
    if (!connection_) openStatus_ = report("open", {}, failure);
    return connection_ != nullptr;
}

bool LocalStore::moveDamagedFileAside() {
    const std::string stamp = timestamp();
    std::error_code error;
    std::filesystem::path target;
    // rename would replace an existing file without a word, so a free name is sought first: the
    // stamp alone, then the stamp with "-2", "-3" and so on. The empty target forces the first
    // pass.
    for (int attempt = 1; target.empty() || std::filesystem::exists(target, error); ++attempt) {
        target = file_.string() + ".damaged-" + stamp + (attempt > 1 ? "-" + std::to_string(attempt) : "");
    }
    std::filesystem::rename(file_, target, error);
    if (error) {
        core::Log::trace(WHERE, file_.string() + ": cannot move the damaged file aside: " + error.message());
        return false;
    }
    // The journal files belong with the file they were written for.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path journal = file_.string() + suffix;
        std::error_code ignored;
        // Each journal takes the moved file's full new name plus its suffix, which is where SQLite
        // looks for it, and a stale one no longer sits beside the new database. A failure is
        // ignored, as the main file has already moved.
        if (std::filesystem::exists(journal, ignored)) std::filesystem::rename(journal, target.string() + suffix, ignored);
    }
    core::Log::trace(WHERE, file_.string() + ": moved aside to " + target.filename().string() +
                                "; the store starts empty");
    return true;
}

// Dereferences connection_, so it must be open. When the replacement fails, the first result is
// returned and connection_ is left empty.
SqlResult LocalStore::run(std::string_view operation, const Operation& body) {
    SqlResult result = connection_->result(body(*connection_));
    // Inside a transaction the file cannot be swapped: the failure rolls the transaction back.
    if (isDamaged(result.code) && !inTransaction_ && replaceDamagedFile(result, operation)) {
        // One retry only: whatever this second run gives, damage included, goes back to the
        // caller.
        result = connection_->result(body(*connection_));
    }
    return result;
}

StoreStatus LocalStore::checkKey(std::string_view operation, std::string_view key) const {
    if (!connection_) return openStatus_;
    if (key.find('\0') != std::string_view::npos) {
        return logged(StoreError::InvalidArgument,
                      file_.string() + ": " + std::string(operation) + " refused a key holding a NUL character");
    }
    return {};
}

StoreStatus LocalStore::report(std::string_view operation, std::string_view key, const SqlResult& result) const {
    std::string message = file_.string() + ": " + std::string(operation);
    // Opening, beginning and committing pass no key, and the message then names the operation
    // alone.
    if (!key.empty()) message += " \"" + std::string(key) + "\"";
    message += " failed: " + result.message + " (SQLite code " + std::to_string(result.code);
    if (result.systemError != 0) message += ", " + std::string(std::strerror(result.systemError));
    message += ")";
    return logged(classify(result), std::move(message));
}

std::optional<Bytes> LocalStore::get(std::string_view key) {
    if (!checkKey("get", key)) return std::nullopt;
    std::optional<Bytes> value;
    const SqlResult result = run("get", [&](StoreConnection& connection) {
        // On a second run this clears what the first one may have left.
        value.reset();
        auto& select = connection.select();
        const auto use = select.use();
        select.bindText(1, key);
        const int code = select.step();
        // No row and a null column both leave value empty; contains tells the two apart.
        if (code == SQLITE_ROW && !select.columnIsNull(0)) value = select.columnBytes(0);
        return code;
    });
    if (!result.ok()) {
        // A failed read is logged but does not pass through fail, so it neither dooms a running
        // transaction nor shows up in the next flush.
        report("get", key, result);
        return std::nullopt;
    }
    return value;
}

bool LocalStore::contains(std::string_view key) {
    if (!checkKey("contains", key)) return false;
    bool present = false;
    const SqlResult result = run("contains", [&](StoreConnection& connection) {
        auto& select = connection.select();
        const auto use = select.use();
        select.bindText(1, key);
        const int code = select.step();
        // The column itself is not looked at, so a key holding null counts as present.
        present = code == SQLITE_ROW;
        return code;
    });
    if (!result.ok()) report("contains", key, result);
    return result.ok() && present;
}

StoreStatus LocalStore::set(std::string_view key, std::span<const std::uint8_t> value) {
    return upsert("set", key, value);
}

StoreStatus LocalStore::setNull(std::string_view key) { return upsert("set null", key, std::nullopt); }

StoreStatus LocalStore::upsert(std::string_view operation, std::string_view key,
                               std::optional<std::span<const std::uint8_t>> value) {
    return write(operation, key, [&](StoreConnection& connection) {
        auto& upsert = connection.upsert();
        const auto use = upsert.use();
        upsert.bindText(1, key);
        // An empty span still counts as a value and goes to bindBlob; only nullopt, which setNull
        // passes, binds null. A failed bind returns before the statement is stepped.
        if (const int code = value ? upsert.bindBlob(2, *value) : upsert.bindNull(2); code != SQLITE_OK) return code;
        return upsert.step();
    });
}

StoreStatus LocalStore::remove(std::string_view key) {
    return write("remove", key, [&](StoreConnection& connection) {
        auto& erase = connection.erase();
        const auto use = erase.use();
        erase.bindText(1, key);
        return erase.step();
    });
}

StoreStatus LocalStore::write(std::string_view operation, std::string_view key, const Operation& body) {
    // After a failure SQLite may have rolled the transaction back already; a later write would
    // then commit on its own, and half a transaction would reach the device.
    if (inTransaction_ && !transactionFailure_.ok()) return transactionFailure_;
    StoreStatus status = checkKey(operation, key);
    if (status) {
        const SqlResult result = run(operation, body);
        if (!result.ok()) status = report(operation, key, result);
    }
    // A key refused by checkKey counts as a failed write as well, so it too makes a running
    // transaction roll back.
    return status ? status : fail(std::move(status));
}

StoreStatus LocalStore::fail(StoreStatus status) {
    // The first failure wins in both places, because later ones are often only its consequences.
    if (inTransaction_ && transactionFailure_.ok()) transactionFailure_ = status;
    if (unflushedFailure_.ok()) unflushedFailure_ = status;
    return status;
}

StoreStatus LocalStore::transaction(const std::function<StoreStatus()>& writes) {
    if (inTransaction_) {
        // A nested call neither begins nor commits. Its failure lands in transactionFailure_, so
        // the outer transaction rolls back even if the outer writes ignores the status returned
        // here.
        StoreStatus own = writes();
        return own ? own : fail(std::move(own));
    }
    if (!connection_) return fail(openStatus_);
    // IMMEDIATE takes the write lock at once, so a database locked by another writer fails here,
    // before writes has run.
    const SqlResult begun = connection_->result(connection_->execute("BEGIN IMMEDIATE"));
    if (!begun.ok()) return fail(report("begin a transaction", {}, begun));
    inTransaction_ = true;
    StoreStatus own = writes();
    // If a write has failed already, fail keeps that earlier status, and it is the one the
    // transaction returns.
    if (!own) fail(std::move(own));
    // The exchange empties transactionFailure_, so the next transaction does not start out
    // refused.
    return finishTransaction(std::exchange(transactionFailure_, StoreStatus{}));
}

StoreStatus LocalStore::finishTransaction(StoreStatus failure) {
    // Cleared first, so that a failed commit is recorded for flush only and does not linger in
    // transactionFailure_.
    inTransaction_ = false;
    // A status is true when it holds success, so this branch is the one that commits, and the
    // status returned after a good commit is that success.
    if (failure) {
        const SqlResult committed = connection_->result(connection_->execute("COMMIT"));
        if (committed.ok()) return failure;
        failure = fail(report("commit", {}, committed));
    }
    // Fails harmlessly when SQLite has rolled back by itself.
    connection_->execute("ROLLBACK");
    return failure;
}

StoreStatus LocalStore::flush() {
    if (!connection_) return openStatus_;
    // Handing the failure over clears it: after one failed set, the first flush returns that
    // failure and the second returns success.
    return std::exchange(unflushedFailure_, StoreStatus{});
}

// Goes to run directly and not through write, so a failure is logged and returned but not kept for
// flush, and it does not doom a running transaction. Called inside one, the copy is rolled back
// along with the rest.
StoreStatus LocalStore::keepAside(std::string_view key, std::span<const std::uint8_t> value) {
    StoreStatus status = checkKey("keep aside", key);
    if (!status) return status;
    const SqlResult result = run("keep aside", [&](StoreConnection& connection) {
        auto& keep = connection.keepAside();
        const auto use = keep.use();
        keep.bindText(1, key);
        keep.bindInteger(2, secondsSinceEpoch());
        if (const int code = keep.bindBlob(3, value); code != SQLITE_OK) return code;
        return keep.step();
    });
    return result.ok() ? StoreStatus{} : report("keep aside", key, result);
}

}  // namespace tavorin::platform::store
