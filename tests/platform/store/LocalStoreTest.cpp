/*
 * Exercises LocalStore on real SQLite files in a test folder: plain reads and writes, odd keys and
 * names, damaged files, and writes that the system refuses. Failures are produced for real, by
 * overwriting pages, making the folder read-only, mounting a tiny device or limiting file size.
 * Cases that change what the process sees of the file system run in a forked child and report
 * through its exit code. The captured log is checked as well, since a failure should be logged
 * once.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ChildProcess.hpp"
#include "LogCapture.hpp"
#include "StoreFolder.hpp"
#include "platform/store/LocalStore.hpp"

using namespace tavorin::platform::store;
using tavorin::tests::CANNOT_SET_UP;
using tavorin::tests::inChild;
using tavorin::tests::LogCapture;
using tavorin::tests::mountSmallDevice;
using tavorin::tests::StoreFolder;

namespace {

Bytes text(const std::string& content) { return Bytes(content.begin(), content.end()); }

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files beside the store whose name starts with the store's file name and the word given.
std::vector<std::filesystem::path> filesStartingWith(const std::filesystem::path& folder, const std::string& start) {
    // Matches on the start of the name only: rfind from position 0 cannot find a later occurrence.
    // Directory order is unspecified, so the result is sorted.
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(start, 0) == 0) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Root writes through permission bits, so a root child gets a read-only mount of the folder in
// a mount namespace of its own; anyone else gets the folder's write bits taken away.
bool makeReadOnly(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return ::chmod(folder.c_str(), 0555) == 0;
    // The order matters. The process first leaves the shared mount namespace and makes its mounts
    // private, so that nothing spreads to the rest of the system. The folder is then bound onto
    // itself to become a mount point, and a second call makes that mount read-only, because the
    // flag is not applied while binding.
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// GoogleTest makes a new fixture for each test, so every case starts with its own folder and log
// objects.
class LocalStoreTest : public ::testing::Test {
protected:
    std::filesystem::path databaseFile() const { return folder.file("Morbana.db"); }

    StoreFolder folder;
    LogCapture log;
};

}  // namespace

TEST_F(LocalStoreTest, SetGetOverwriteRemove) {
    auto store = LocalStore::open("Morbana");
    ASSERT_TRUE(store.isOpen());
    EXPECT_EQ(store.file(), databaseFile());
    EXPECT_TRUE(store.set("GameSettings", text("first")));
    EXPECT_EQ(store.get("GameSettings"), text("first"));
    EXPECT_TRUE(store.set("GameSettings", text("second")));
    EXPECT_EQ(store.get("GameSettings"), text("second"));
    EXPECT_TRUE(store.remove("GameSettings"));
    EXPECT_FALSE(store.contains("GameSettings"));
    EXPECT_EQ(store.get("GameSettings"), std::nullopt);
    EXPECT_TRUE(store.remove("GameSettings"));  // removing what is not there is no failure
    EXPECT_TRUE(store.flush());
    // Ordinary use, including the removal of an absent key, leaves no trace in the log.
    EXPECT_TRUE(log.lines.empty());
}

// get() gives nullopt both for a missing key and for a stored null, so contains() is what tells
// them apart. An empty value is a third state: present, with zero bytes.
TEST_F(LocalStoreTest, AbsentNullAndEmptyAreDifferent) {
    auto store = LocalStore::open("Morbana");
    ASSERT_TRUE(store.setNull("CurrentStageInfo"));
    ASSERT_TRUE(store.set("Empty", Bytes{}));
    EXPECT_FALSE(store.contains("Absent"));
    EXPECT_EQ(store.get("Absent"), std::nullopt);
    EXPECT_TRUE(store.contains("CurrentStageInfo"));
    EXPECT_EQ(store.get("CurrentStageInfo"), std::nullopt);
    EXPECT_TRUE(store.contains("Empty"));
    EXPECT_EQ(store.get("Empty"), Bytes{});
    ASSERT_TRUE(store.set("CurrentStageInfo", text("again")));
    EXPECT_EQ(store.get("CurrentStageInfo"), text("again"));
}

TEST_F(LocalStoreTest, ValuesOutliveTheStoreObjectAndTheFileIsInWalMode) {
    // Far larger than a database page, so the value has to be spread over several.
    const Bytes large(100 * 1024, 0x5A);
    {
        auto store = LocalStore::open("Morbana");
        ASSERT_TRUE(store.set("AllStageLevel", large));
        ASSERT_TRUE(store.setNull("CurrentStageInfo"));
        ASSERT_TRUE(store.flush());
    }
    auto reopened = LocalStore::open("Morbana");
    EXPECT_EQ(reopened.get("AllStageLevel"), large);
    EXPECT_TRUE(reopened.contains("CurrentStageInfo"));
    // Closed before the file is opened directly below, so the answer comes from the file and not
    // from a connection the store still holds.
    reopened.close();
    EXPECT_FALSE(reopened.isOpen());

    sqlite3* database = nullptr;
    // WAL mode is recorded in the database file itself, so a plain connection that sets nothing
    // still reports it.
    ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &database), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA journal_mode", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

TEST_F(LocalStoreTest, KeysAreDataNeverSql) {
    // Quotes and SQL fragments would break a statement built from text, %, _ and * would act as
    // wildcards in a pattern match, and ?1 looks like a parameter. The empty key is an ordinary
    // key too.
    const std::vector<std::string> keys = {
        "'; DROP TABLE entries; --", "\" OR 1=1 --", "Robert'); DELETE FROM entries; --", "%", "_", "*", "?1",
        "key with spaces", "ключ", "tab\tand\nnewline", std::string(5000, 'k'), "",
    };
    auto store = LocalStore::open("Morbana");
    // All keys are written before the first is read, so a key that overwrote another or harmed the
    // table shows up as a wrong value.
    for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_TRUE(store.set(keys[i], text("value " + std::to_string(i))));
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store.get(keys[i]), text("value " + std::to_string(i)));
    // If % were matched as a pattern, this would remove the other keys as well, and _ would be
    // gone.
    ASSERT_TRUE(store.remove("%"));
    EXPECT_TRUE(store.contains("_"));
    EXPECT_FALSE(store.contains("%"));
    // A NUL cannot be bound as SQLite text faithfully: refused, never cut short to another key.
    const StoreStatus nul = store.set(std::string("k\0ey", 4), text("x"));
    EXPECT_EQ(nul.error(), StoreError::InvalidArgument);
    // The length 4 keeps the NUL inside the std::string; a key cut at the NUL would have been
    // stored as k.
    EXPECT_FALSE(store.contains("k"));
}

TEST_F(LocalStoreTest, StoreNamesCannotLeaveTheDataFolder) {
    for (const char* name : {"../escape", "a/b", "", ".hidden", "name with space", "C:evil"}) {
        SCOPED_TRACE(name);
        auto store = LocalStore::open(name);
        EXPECT_FALSE(store.isOpen());
        EXPECT_EQ(store.openStatus().error(), StoreError::InvalidArgument);
        // A store that did not open stays usable as an object: each call returns the error from
        // opening, and reads find nothing.
        EXPECT_EQ(store.set("k", text("v")).error(), StoreError::InvalidArgument);
        EXPECT_EQ(store.get("k"), std::nullopt);
        EXPECT_EQ(store.flush().error(), StoreError::InvalidArgument);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    // With the name ../escape joined on unchecked, the file would have landed one level above the
    // folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "escape.db"));
}

TEST_F(LocalStoreTest, FileThatIsNoDatabaseIsMovedAsideAndTheStoreStartsEmpty) {
    // Long enough to hold a database header, but its first bytes are not the ones SQLite looks
    // for.
    const std::string garbage(3000, '?');
    std::ofstream(databaseFile(), std::ios::binary) << garbage;
    auto store = LocalStore::open("Morbana");
    ASSERT_TRUE(store.isOpen());
    EXPECT_FALSE(store.contains("GameSettings"));
    const auto aside = filesStartingWith(folder.path(), "Morbana.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    // The damaged file is renamed and not deleted, so its content must be the same byte for byte.
    EXPECT_EQ(readFile(aside[0]), garbage);
    EXPECT_EQ(log.count({databaseFile().string(), "open found no readable database"}), 1u);
    EXPECT_EQ(log.count({databaseFile().string(), "moved aside to " + aside[0].filename().string()}), 1u);

    EXPECT_TRUE(store.set("GameSettings", text("fresh")));
    store.close();
    EXPECT_EQ(LocalStore::open("Morbana").get("GameSettings"), text("fresh"));
    // Still one file set aside: the replacement was readable, so opening it again moved nothing.
    EXPECT_EQ(filesStartingWith(folder.path(), "Morbana.db.damaged-").size(), 1u);
}

TEST_F(LocalStoreTest, DamageFoundByALaterReadIsHandledTheSameWay) {
    {
        auto store = LocalStore::open("Morbana");
        ASSERT_TRUE(store.set("AllStageLevel", Bytes(100 * 1024, 0x11)));
    }
    // Read after the block above has ended the store, because in WAL mode new pages can sit in a
    // separate file while a connection is open.
    const auto size = std::filesystem::file_size(databaseFile());
    // The damage below covers bytes 20480 to 45056, and twelve pages are 49152 bytes, so it falls
    // inside the file and cannot make it longer. The size comparison further down depends on that.
    ASSERT_GT(size, 12u * 4096u);
    {
        // The header and the tables' first pages stay; the value's overflow pages are overwritten.
        std::fstream file(databaseFile(), std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(5 * 4096);
        const std::string damage(6 * 4096, '\xFF');
        file.write(damage.data(), static_cast<std::streamsize>(damage.size()));
    }
    auto store = LocalStore::open("Morbana");
    // Opening succeeds because the pages it reads are intact; the damage comes to light when get()
    // follows the value into the overwritten pages.
    ASSERT_TRUE(store.isOpen());
    EXPECT_EQ(store.get("AllStageLevel"), std::nullopt);
    EXPECT_EQ(log.count({databaseFile().string(), "get found no readable database"}), 1u);
    const auto aside = filesStartingWith(folder.path(), "Morbana.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(aside[0]), size);
    // The same store object goes on working with a new file, without being opened again by the
    // caller.
    EXPECT_TRUE(store.set("AllStageLevel", text("fresh")));
    EXPECT_EQ(store.get("AllStageLevel"), text("fresh"));
}

TEST_F(LocalStoreTest, ReadOnlyFolderIsReportedAsFailureNotACrash) {
    // A folder with no store in it yet: the file cannot be created.
    const auto readOnly = [this] { return makeReadOnly(folder.path()); };
    // A failed EXPECT in the child would not reach the parent's results, so each check returns a
    // number of its own and 0 means that all of them held.
    const int fresh = inChild(readOnly, [] {
        auto store = LocalStore::open("Morbana");
        if (store.isOpen()) return 1;
        if (store.openStatus().error() != StoreError::ReadOnly) return 2;
        if (store.set("GameSettings", text("v")).error() != StoreError::ReadOnly) return 3;
        if (store.flush().ok()) return 4;
        return 0;
    });
    // Tested before the comparison with 0, so a machine that does not allow the setup skips the
    // test and does not fail it.
    if (fresh == CANNOT_SET_UP) GTEST_SKIP() << "this machine cannot make a folder read-only for a test";
    EXPECT_EQ(fresh, 0);

    // A folder holding a store: nothing can be written, and the stored value is left as it was.
    {
        auto store = LocalStore::open("Morbana");
        ASSERT_TRUE(store.set("GameSettings", text("kept")));
    }
    // Whether the store opens is left open here; what counts is that neither set() nor flush()
    // claims success.
    const int existing = inChild(readOnly, [] {
        auto store = LocalStore::open("Morbana");
        if (store.set("GameSettings", text("lost")).ok()) return 1;
        if (store.flush().ok()) return 2;
        return 0;
    });
    EXPECT_EQ(existing, 0);
    EXPECT_EQ(LocalStore::open("Morbana").get("GameSettings"), text("kept"));
}

TEST_F(LocalStoreTest, FullDeviceFailsTheWriteOnceAndKeepsTheOldValue) {
    // The mount exists only in the child's own namespace, so the store has to be opened there,
    // after the setup, to land on the small device.
    const int outcome = inChild([this] { return mountSmallDevice(folder.path()); }, [this] {
        auto store = LocalStore::open("Morbana");
        if (!store.set("GameSettings", text("old"))) return 1;
        // Drops what was logged so far, so that the count below concerns the failing write alone.
        log.lines.clear();
        // One mebibyte cannot fit on a device of 256 kilobytes, while the small value before it
        // does.
        const StoreStatus status = store.set("GameSettings", Bytes(1 << 20, 0xAB));
        if (status.error() != StoreError::NoSpace) return 2;
        if (log.lines.size() != 1 || log.count({databaseFile().string(), "set \"GameSettings\" failed"}) != 1) return 3;
        // flush() passes on the failure of the earlier write; the next call succeeds because the
        // error has been handed over.
        if (store.flush().error() != StoreError::NoSpace) return 4;
        if (!store.flush()) return 5;  // reported once
        if (store.get("GameSettings") != text("old")) return 6;
        store.close();
        // Reads through a new store, to show that the old value is in the file and not just in the
        // first store's memory.
        if (LocalStore::open("Morbana").get("GameSettings") != text("old")) return 7;
        return 0;
    });
    if (outcome == CANNOT_SET_UP) GTEST_SKIP() << "this machine cannot mount a small device for a test";
    EXPECT_EQ(outcome, 0);
}

TEST_F(LocalStoreTest, FailedWriteIsReportedOnceAndKeepsTheOldValue) {
    {
        auto store = LocalStore::open("Morbana");
        ASSERT_TRUE(store.set("GameSettings", text("old")));
    }
    auto store = LocalStore::open("Morbana");
    ASSERT_TRUE(store.isOpen());
    // Files may not grow beyond a few kilobytes more: the write fails part way.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default, SIGXFSZ ends the process when a write goes past the limit. Once ignored, the
    // write returns an error instead, which the store can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // Only the soft limit is lowered, so the process may raise it again without privileges. The
    // limit holds for each file the process writes, and one mebibyte is well past the current size
    // plus 10000 bytes.
    tight.rlim_cur = std::filesystem::file_size(databaseFile()) + 10000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const StoreStatus status = store.set("GameSettings", Bytes(1 << 20, 0xAB));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Restored after the limit is lifted; the other way round, a write in between could end the
    // process. Both are back in place before the checks, whose output may go to a file.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(status);
    EXPECT_EQ(log.count({databaseFile().string(), "set \"GameSettings\" failed"}), 1u);
    EXPECT_EQ(log.lines.size(), 1u);
    // The kind of error is not fixed here, only that flush() repeats the one set() returned, once.
    EXPECT_EQ(store.flush().error(), status.error());
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.get("GameSettings"), text("old"));
    store.close();
    EXPECT_EQ(LocalStore::open("Morbana").get("GameSettings"), text("old"));
}
