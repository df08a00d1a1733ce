/*
 * Runs groups of writes through one store transaction and checks both what a second connection
 * reads from the file and what the first store reports. The fixture seeds keys A, B and C, so a
 * rollback shows up as the old text coming back. A failed transaction is expected to surface in
 * its own status and once more in the next flush.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

#include "LogCapture.hpp"
#include "StoreFolder.hpp"
#include "platform/store/LocalStore.hpp"

using namespace tavorin::platform::store;
using tavorin::tests::LogCapture;
using tavorin::tests::StoreFolder;

namespace {

Bytes text(const std::string& content) { return Bytes(content.begin(), content.end()); }

class LocalStoreTransactionTest : public ::testing::Test {
protected:
    LocalStoreTransactionTest() {
        EXPECT_TRUE(store.set("A", text("old A")));
        EXPECT_TRUE(store.set("B", text("old B")));
        EXPECT_TRUE(store.set("C", text("old C")));
    }

    // What a fresh connection reads: what reached the file.
    std::string Stored(const std::string& key) {
        auto other = LocalStore::open("Morbana");
        const auto value = other.get(key);
        return value ? std::string(value->begin(), value->end()) : "(none)";
    }

    // Declaration order matters: the folder sets the data directory before the store opens, and
    // the store is destroyed before the folder is deleted.
    StoreFolder folder;
    LogCapture log;
    LocalStore store = LocalStore::open("Morbana");
};

}  // namespace

TEST_F(LocalStoreTransactionTest, AllWritesOfATransactionReachTheFileTogether) {
    const StoreStatus status = store.transaction([&] {
        if (StoreStatus s = store.set("A", text("new A")); !s) return s;
        if (StoreStatus s = store.setNull("B"); !s) return s;
        // A call inside joins the running transaction.
        return store.transaction([&] { return store.remove("C"); });
    });
    EXPECT_TRUE(status);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(Stored("A"), "new A");
    EXPECT_EQ(Stored("B"), "(none)");
    // Asked with contains, because Stored gives "(none)" for a null value as well as for a missing
    // key.
    EXPECT_FALSE(LocalStore::open("Morbana").contains("C"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalStoreTransactionTest, AFailureOfItsOwnRollsBackWhatWasWrittenBefore) {
    const StoreStatus refused(StoreError::Unencodable, "the settings cannot be written");
    const StoreStatus status = store.transaction([&] {
        EXPECT_TRUE(store.set("A", text("new A")));
        return refused;
    });
    EXPECT_EQ(status.error(), StoreError::Unencodable);
    EXPECT_EQ(store.flush().error(), StoreError::Unencodable);
    // The flush before this one handed out the error and cleared it.
    EXPECT_TRUE(store.flush()) << "reported once";
    EXPECT_EQ(Stored("A"), "old A");
    EXPECT_EQ(store.get("A"), text("old A"));
}

TEST_F(LocalStoreTransactionTest, AWriteThatFailsRollsBackTheOthersAndRefusesTheRest) {
    StoreStatus later;
    const StoreStatus status = store.transaction([&] {
        EXPECT_TRUE(store.set("A", text("new A")));
        // The explicit length 2 keeps the NUL inside the key; without it the literal would end at
        // "B" and be a valid key.
        EXPECT_FALSE(store.set(std::string("B\0", 2), text("new B")));
        later = store.set("C", text("new C"));
        // The body reports success, yet the transaction must still fail with the error of the
        // refused set.
        return StoreStatus{};
    });
    EXPECT_EQ(status.error(), StoreError::InvalidArgument);
    EXPECT_EQ(later.error(), StoreError::InvalidArgument) << "refused after the failure, not written on its own";
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(store.flush().error(), StoreError::InvalidArgument);
    EXPECT_EQ(Stored("A"), "old A");
    EXPECT_EQ(Stored("C"), "old C");
    // The store works on after the failed transaction.
    EXPECT_TRUE(store.set("C", text("newer C")));
    EXPECT_EQ(Stored("C"), "newer C");
}

TEST_F(LocalStoreTransactionTest, ACommitThatCannotReachTheDeviceLeavesEveryKeyAsItWas) {
    // Files may not grow beyond a few kilobytes more: the commit cannot write the large value.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ ends the process by default; ignored, the oversized write fails with an error
    // instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // Lowers the soft limit alone, which can be raised again afterwards.
    tight.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const StoreStatus status = store.transaction([&] {
        if (StoreStatus s = store.set("A", text("new A")); !s) return s;
        // 1 MiB, sixteen times the 64 KiB limit.
        return store.set("B", Bytes(1 << 20, 0xAB));
    });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(status);
    EXPECT_EQ(log.count({store.file().string(), "failed"}), 1u);
    EXPECT_EQ(store.flush().error(), status.error());
    EXPECT_EQ(Stored("A"), "old A");
    EXPECT_EQ(Stored("B"), "old B");
    EXPECT_EQ(store.get("A"), text("old A"));
}
