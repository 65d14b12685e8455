/*
 * Covers a key-value store that keeps changes in memory until Save writes them to prefs.json. The
 * tests open further Preferences on the same folder to see what is really on disk, as opposed to
 * what the first object remembers. Reads name the type they expect and a default, which is
 * returned when the key is absent or holds something else.
 */
#include "platform/files/Preferences.h"

#include <gtest/gtest.h>

#include "platform/files/TestFolder.h"

namespace platform {
namespace {

using engine::log::Level;
using testing::LogCapture;
using testing::ReadText;
using testing::TestFolder;
using testing::WriteText;

TEST(Preferences, NothingReachesTheFileBeforeSave) {
    TestFolder folder;
    Preferences prefs(folder.path());
    prefs.SetInt("CountOpenGame", 3);
    prefs.SetString("OPEN_AD_UNIT_ID", "unit-7");
    EXPECT_EQ(prefs.GetInt("CountOpenGame", 0), 3);
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    EXPECT_FALSE(std::filesystem::exists(prefs.path()));
    // This temporary object loads from the same folder and finds nothing, although `prefs` already
    // answers with 3.
    EXPECT_FALSE(Preferences(folder.path()).HasKey("CountOpenGame"));

    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    const Preferences reopened(folder.path());
    EXPECT_EQ(reopened.GetInt("CountOpenGame", 0), 3);
    EXPECT_EQ(reopened.GetString("OPEN_AD_UNIT_ID", ""), "unit-7");
    // Both sides are parsed before comparing, so key order and spacing do not matter.
    EXPECT_EQ(nlohmann::json::parse(ReadText(prefs.path())),
              nlohmann::json::parse(R"({"CountOpenGame": 3, "OPEN_AD_UNIT_ID": "unit-7"})"));
}

TEST(Preferences, ChangesWithoutSaveAreLost) {
    TestFolder folder;
    {
        Preferences prefs(folder.path());
        prefs.SetInt("NoAds", 1);
        EXPECT_TRUE(prefs.Save());
        // None of these three changes is followed by a Save, and the destructor must not write
        // them either. The value on disk therefore stays 1.
        prefs.SetInt("NoAds", 0);
        prefs.DeleteKey("NoAds");
        prefs.SetString("IS_SHOW_RATE", "x");
    }
    const Preferences reopened(folder.path());
    EXPECT_EQ(reopened.GetInt("NoAds", -1), 1);
    EXPECT_FALSE(reopened.HasKey("IS_SHOW_RATE"));
}

TEST(Preferences, DeleteIsSavedLikeAnyChange) {
    TestFolder folder;
    Preferences prefs(folder.path());
    prefs.SetInt("NoAds", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.DeleteKey("NoAds");
    EXPECT_FALSE(prefs.HasKey("NoAds"));
    EXPECT_EQ(prefs.GetInt("NoAds", 0), 0);
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(Preferences(folder.path()).HasKey("NoAds"));
}

TEST(Preferences, TypesStayApartAndMismatchesWarnOnce) {
    TestFolder folder;
    WriteText(folder / "prefs.json",
              R"({"count": "3", "name": 4, "big": 3000000000, "ratio": 0.5})");
    Preferences prefs(folder.path());
    LogCapture log;
    EXPECT_EQ(prefs.GetInt("count", 1), 1);
    EXPECT_EQ(prefs.GetInt("count", 1), 1);
    EXPECT_EQ(prefs.GetString("count", ""), "3");
    EXPECT_EQ(prefs.GetString("name", "none"), "none");
    EXPECT_EQ(prefs.GetInt("name", 0), 4);
    // 3000000000 is a whole number but lies above the 32-bit maximum of 2147483647, so it gives
    // the default instead of a wrapped value.
    EXPECT_EQ(prefs.GetInt("big", -1), -1);
    EXPECT_EQ(prefs.GetInt("ratio", -1), -1);
    EXPECT_EQ(log.Find(Level::Warning, {"Prefs: ", "count"}).size(), 1u);
    // One warning each for count, name, big and ratio. The repeated read of count adds none, nor
    // do the reads that ask for the matching type.
    EXPECT_EQ(log.Find(Level::Warning, {"Prefs: "}).size(), 4u);
}

TEST(Preferences, CorruptFileStartsEmpty) {
    TestFolder folder;
    WriteText(folder / "prefs.json", "[\"not\", \"an object\"]");
    // The capture has to exist before the store is opened, or the error about the corrupt file
    // could be missed.
    LogCapture log;
    Preferences prefs(folder.path());
    EXPECT_FALSE(prefs.HasKey("not"));
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json.corrupt"));
    EXPECT_EQ(log.Find(Level::Error, {"Prefs: ", "prefs.json"}).size(), 1u);
}

}  // namespace
}  // namespace platform
