/*
 * Covers the save file, in which each set or delete is written at once with no separate save call.
 * Values are stored under a type tag, such as {"int": 12}, so a read of another type is recognised
 * and answered with the caller's default. Entries the store cannot interpret stay in the file when
 * other keys are written, while a file that is not valid JSON is moved aside.
 */
#include "platform/files/SaveStore.h"

#include <gtest/gtest.h>

#include "platform/files/TestFolder.h"

namespace platform {
namespace {

using engine::DateTime;
using engine::log::Level;
using testing::LogCapture;
using testing::ReadText;
using testing::TestFolder;
using testing::WriteText;

const DateTime kChristmas = DateTime::ParseIso("2026-12-25T08:30:00").value();
const DateTime kEpoch{};

class SaveStoreTest : public ::testing::Test {
  protected:
    // Reads the file directly, bypassing the store, so it shows what was written and not what is
    // held in memory. A missing file reads as empty text, which makes the parse throw.
    [[nodiscard]] nlohmann::json OnDisk() const {
        return nlohmann::json::parse(ReadText(folder / "save.json"));
    }
    TestFolder folder;
};

TEST_F(SaveStoreTest, EverySetIsOnDiskAtOnceForTheNextStart) {
    {
        SaveStore store(folder.path());
        store.SetInt("rankSave", 12);
        store.SetBool("IS_SHOWED_RATING", true);
        store.SetDateTime("lastTimePlay", kChristmas);
        store.SetInt("high_level", -7);
    }
    // The first store is gone and nothing was saved explicitly, so these values can only come from
    // the file.
    const SaveStore reopened(folder.path());
    EXPECT_EQ(reopened.GetInt("rankSave", 0), 12);
    EXPECT_EQ(reopened.GetInt("high_level", 0), -7);
    EXPECT_TRUE(reopened.GetBool("IS_SHOWED_RATING", false));
    EXPECT_EQ(reopened.GetDateTime("lastTimePlay", kEpoch), kChristmas);
}

TEST_F(SaveStoreTest, FileNamesEachValuesType) {
    SaveStore store(folder.path());
    store.SetInt("rankSave", 12);
    store.SetBool("flag", false);
    store.SetDateTime("firstTimePlay", kChristmas);
    EXPECT_EQ(OnDisk(), nlohmann::json::parse(R"({"rankSave": {"int": 12},
        "flag": {"bool": false}, "firstTimePlay": {"datetime": "2026-12-25T08:30:00"}})"));
}

TEST_F(SaveStoreTest, AbsentKeysGiveTheDefaultAndDeletionIsSaved) {
    SaveStore store(folder.path());
    EXPECT_FALSE(store.HasKey("days_played"));
    EXPECT_EQ(store.GetInt("days_played", 1), 1);
    EXPECT_TRUE(store.GetBool("firstTime", true));
    EXPECT_EQ(store.GetDateTime("lastTimePlay", kChristmas), kChristmas);

    store.SetInt("days_played", 3);
    EXPECT_TRUE(store.HasKey("days_played"));
    store.DeleteKey("days_played");
    // Deleting a key that does not exist must be harmless.
    store.DeleteKey("never-there");
    EXPECT_FALSE(store.HasKey("days_played"));
    EXPECT_FALSE(SaveStore(folder.path()).HasKey("days_played"));
}

TEST_F(SaveStoreTest, WrongTypeReadsAsDefaultAndWarnsOncePerKey) {
    SaveStore store(folder.path());
    store.SetBool("spinNoThankCount", true);
    LogCapture log;
    EXPECT_EQ(store.GetInt("spinNoThankCount", 5), 5);
    // A different default on the second read shows that the caller's own value is returned, not
    // one remembered from the first.
    EXPECT_EQ(store.GetInt("spinNoThankCount", 6), 6);
    EXPECT_EQ(store.GetDateTime("spinNoThankCount", kChristmas), kChristmas);
    EXPECT_TRUE(store.HasKey("spinNoThankCount"));
    // Three mismatched reads, two as int and one as a date, produce a single warning because the
    // count is kept per key and not per requested type.
    EXPECT_EQ(log.Find(Level::Warning, {"Save: ", "spinNoThankCount"}).size(), 1u);

    // A set of the right type replaces the value and reads cleanly.
    store.SetInt("spinNoThankCount", 2);
    EXPECT_EQ(store.GetInt("spinNoThankCount", 5), 2);
    EXPECT_FALSE(store.GetBool("spinNoThankCount", false));
    // The key now holds an int, so the bool read is a new mismatch. It warns again, which means
    // that setting a key also clears the memory of its earlier warning.
    EXPECT_EQ(log.Find(Level::Warning, {"spinNoThankCount"}).size(), 2u);
}

TEST_F(SaveStoreTest, HandEditedEntriesReadAsDefaultsAndAreNotLost) {
    // Each entry but the last breaks one rule: no type tag, text or a fraction under int, a number
    // beyond 32 bits, two tags at once, a day that does not exist, and a date with a zone suffix.
    // twoTypes is refused although its int alone would be valid.
    WriteText(folder / "save.json", R"({
        "bare": 5,
        "textInt": {"int": "5"},
        "hugeInt": {"int": 5000000000},
        "fracInt": {"int": 1.5},
        "twoTypes": {"int": 1, "bool": true},
        "badDate": {"datetime": "2026-02-30T00:00:00"},
        "zonedDate": {"datetime": "2026-02-03T00:00:00Z"},
        "good": {"int": 9}
    })");
    SaveStore store(folder.path());
    LogCapture log;
    for (const char* key : {"bare", "textInt", "hugeInt", "fracInt", "twoTypes"}) {
        EXPECT_EQ(store.GetInt(key, -1), -1) << key;
        EXPECT_TRUE(store.HasKey(key)) << key;
    }
    EXPECT_EQ(store.GetDateTime("badDate", kChristmas), kChristmas);
    EXPECT_EQ(store.GetDateTime("zonedDate", kChristmas), kChristmas);
    EXPECT_EQ(store.GetInt("good", -1), 9);
    // Five bad ints and two bad dates make seven. HasKey and the good entry add no warning.
    EXPECT_EQ(log.Find(Level::Warning, {"Save: "}).size(), 7u);

    // Setting an unrelated key writes the file again, and the entry that could not be read as an
    // int must come through unchanged.
    store.SetInt("new", 1);
    EXPECT_EQ(OnDisk()["hugeInt"], nlohmann::json::parse(R"({"int": 5000000000})"));
    EXPECT_EQ(OnDisk()["good"], nlohmann::json::parse(R"({"int": 9})"));
}

TEST_F(SaveStoreTest, CorruptFileStartsEmptyAndIsKeptAside) {
    WriteText(folder / "save.json", "{\"rankSave\": {\"int\"");
    LogCapture log;
    SaveStore store(folder.path());
    EXPECT_FALSE(store.HasKey("rankSave"));
    store.SetInt("rankSave", 1);
    // Checked after the set has written a new save.json, so the damaged original must survive that
    // write too.
    EXPECT_EQ(ReadText(folder / "save.json.corrupt"), "{\"rankSave\": {\"int\"");
    EXPECT_EQ(log.Find(Level::Error, {"save.json"}).size(), 1u);
}

}  // namespace
}  // namespace platform
