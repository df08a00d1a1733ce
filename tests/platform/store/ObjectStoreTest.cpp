/*
 * Writes typed records under string keys through an object store on top of a local store, and
 * reads them back. A value that cannot be read, or only in part, is logged with its file and key,
 * and its original bytes are copied to a separate table that SetAside queries directly. A record
 * that cannot be encoded fails the write and the next flush, and leaves the stored value alone.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "AmfSamples.hpp"
#include "LogCapture.hpp"
#include "SetAside.hpp"
#include "StoreFolder.hpp"
#include "platform/store/AmfEncoder.hpp"
#include "platform/store/ObjectStore.hpp"

using namespace tavorin::platform::store;
using tavorin::tests::AmfSamples;
using tavorin::tests::LogCapture;
using tavorin::tests::SetAside;
using tavorin::tests::StoreFolder;

namespace {

struct Entry {
    std::optional<std::string> Id;
    double Delay = std::numeric_limits<double>::quiet_NaN();
};

// Registered below under the alias "Settings", which is why log lines name Settings.MusicOn and
// not Profile.MusicOn.
struct Profile {
    bool MusicOn = true;
    std::optional<std::string> Langage;
    double LastTimePlayed = 0;
    std::optional<std::vector<Entry>> Entries;
};

void declare(ClassRegistry& registry) {
    registry.add<Entry>("Entry").field("Id", &Entry::Id).field("Delay", &Entry::Delay);
    registry.add<Profile>("Settings")
        .field("MusicOn", &Profile::MusicOn)
        .field("Langage", &Profile::Langage)
        .date("LastTimePlayed", &Profile::LastTimePlayed)
        .field("Entries", &Profile::Entries);
}

// The folder comes first so that the data directory is set before the store opens. The object
// store is built over the local store and the registry, so both are declared before it and outlive
// it.
class ObjectStoreTest : public ::testing::Test {
protected:
    ObjectStoreTest() { declare(registry); }

    StoreFolder folder;
    LogCapture log;
    ClassRegistry registry;
    LocalStore store = LocalStore::open("Morbana");
    ObjectStore objects{store, registry};
};

}  // namespace

TEST_F(ObjectStoreTest, RecordsVectorsAndNullGoThroughTheStore) {
    Profile profile;
    profile.MusicOn = false;
    profile.Langage = "ru";
    profile.LastTimePlayed = 1750000000000.0;
    profile.Entries = std::vector<Entry>{{"Flu", 12.5}, {std::nullopt, std::numeric_limits<double>::quiet_NaN()}};
    ASSERT_TRUE(objects.write("GameSettings", profile));
    ASSERT_TRUE(objects.write("AllEntries", std::vector<Entry>{{"a", 1}, {"b", 2}}));
    ASSERT_TRUE(objects.writeNull("CurrentStageInfo"));
    ASSERT_TRUE(objects.flush());
    // Closed before the second open, so the values read below come from the file and not from this
    // connection.
    store.close();

    auto reopened = LocalStore::open("Morbana");
    ObjectStore again(reopened, registry);
    const auto read = again.read<Profile>("GameSettings");
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->MusicOn);
    EXPECT_EQ(read->Langage, "ru");
    EXPECT_EQ(read->LastTimePlayed, 1750000000000.0);
    ASSERT_TRUE(read->Entries.has_value());
    EXPECT_EQ((*read->Entries)[0].Id, "Flu");
    EXPECT_TRUE(std::isnan((*read->Entries)[1].Delay));
    const auto entries = again.read<std::vector<Entry>>("AllEntries");
    ASSERT_TRUE(entries.has_value());
    EXPECT_EQ(entries->size(), 2u);
    // A stored null and a key never written both read as nothing, and neither is logged as a
    // fault.
    EXPECT_FALSE(again.read<Entry>("CurrentStageInfo").has_value());
    EXPECT_FALSE(again.read<Profile>("NeverWritten").has_value());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(SetAside(reopened.file(), "GameSettings").empty());
}

TEST_F(ObjectStoreTest, UnreadableValueIsLoggedWithKeyAndOffsetAndKeptAside) {
    // The encoding ends with the date's eight bytes and the null of Entries; three bytes less cut
    // the date, which starts nine bytes before the end.
    Bytes cut = *ObjectMapper(registry).encode(Profile{}, "test");
    // Counts back eight date bytes and one null byte to the first byte of the date. After the cut,
    // six of the eight bytes are left, so the error must name this offset and not the end of the
    // data.
    const std::size_t dateAt = cut.size() - 9;
    // Guards the arithmetic: the date's type marker stands two bytes before its payload, with a
    // flag byte between them. Should the encoding end differently, the test stops here.
    ASSERT_EQ(cut[dateAt - 2], 0x08);
    cut.resize(cut.size() - 3);
    ASSERT_TRUE(store.set("GameSettings", cut));

    EXPECT_FALSE(objects.read<Profile>("GameSettings").has_value());
    EXPECT_EQ(log.count({"Morbana.db \"GameSettings\": unreadable at byte " + std::to_string(dateAt) + " of " +
                             std::to_string(cut.size()),
                         "cut off"}),
              1u);
    EXPECT_EQ(log.count({"Morbana.db \"GameSettings\"", "kept in the table set_aside"}), 1u);
    // Exactly one copy, holding the damaged bytes as they were stored.
    EXPECT_EQ(SetAside(store.file(), "GameSettings"), std::vector<Bytes>{cut});

    // Loading again finds the same damage and keeps no second copy; the save that follows with
    // defaults replaces the value but not the copy.
    EXPECT_FALSE(objects.read<Profile>("GameSettings").has_value());
    ASSERT_TRUE(objects.write("GameSettings", Profile{}));
    EXPECT_TRUE(objects.read<Profile>("GameSettings").has_value());
    EXPECT_EQ(SetAside(store.file(), "GameSettings"), std::vector<Bytes>{cut});
}

// MusicOn holds a string and keeps its default of true, while Langage is still read. The original
// bytes are set aside even though a record is returned, because writing that record back would
// lose the "off".
TEST_F(ObjectStoreTest, PartlyReadableValueGivesWhatItCanAndKeepsACopy) {
    const AmfValue data = AmfSamples::object(
        "Settings", false, {{"MusicOn", AmfValue::string("off")}, {"Langage", AmfValue::string("de")}});
    const Bytes bytes = *AmfEncoder::encode(data).bytes;
    ASSERT_TRUE(store.set("GameSettings", bytes));
    const auto read = objects.read<Profile>("GameSettings");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->MusicOn);
    EXPECT_EQ(read->Langage, "de");
    EXPECT_EQ(log.count({"Morbana.db \"GameSettings\": Settings.MusicOn holds a String, expected a Boolean"}), 1u);
    EXPECT_EQ(SetAside(store.file(), "GameSettings"), std::vector<Bytes>{bytes});
}

TEST_F(ObjectStoreTest, ValueThatCannotBeWrittenFailsTheWriteAndTheFlush) {
    ASSERT_TRUE(objects.write("GameSettings", Profile{}));
    // Knows Settings but not the Entry class its vector needs, so encoding fails on the first
    // entry.
    ClassRegistry withoutEntry;
    withoutEntry.add<Profile>("Settings").field("Entries", &Profile::Entries);
    ObjectStore partial(store, withoutEntry);
    Profile profile;
    profile.Entries = std::vector<Entry>{{"x", 1}};
    const StoreStatus status = partial.write("GameSettings", profile);
    EXPECT_EQ(status.error(), StoreError::Unencodable);
    EXPECT_EQ(log.count({"Morbana.db \"GameSettings\": no alias is registered"}), 1u);
    // The write never produced bytes to store, yet the flush still reports its error, once; a
    // caller that checks only the flush learns of it too.
    EXPECT_EQ(partial.flush().error(), StoreError::Unencodable);
    EXPECT_TRUE(partial.flush());
    EXPECT_TRUE(objects.read<Profile>("GameSettings")->MusicOn);  // the stored value is untouched
}
