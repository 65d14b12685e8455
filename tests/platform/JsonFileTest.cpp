/*
 * Checks how JsonFile reads and writes a single JSON object in a test folder. Read answers with an
 * empty object when the file is missing or unusable, and moves unusable content aside to the
 * corrupt path. Write goes through a temporary file, so a failed write leaves the earlier content
 * readable. Captured log messages show which of these cases are reported as errors.
 */
#include "platform/JsonFile.h"

#include <gtest/gtest.h>

#include "platform/TestFolder.h"

namespace platform {
namespace {

using engine::log::Level;
using testing::LogCapture;
using testing::ReadText;
using testing::TestFolder;
using testing::WriteText;

class JsonFileTest : public ::testing::Test {
  protected:
    // Must stay above file, whose path is built from it: members are initialised in the order they
    // are declared.
    TestFolder folder;
    JsonFile file{folder / "save.json", "Save"};
};

TEST_F(JsonFileTest, MissingFileReadsAsEmptyObjectQuietly) {
    LogCapture log;
    const nlohmann::json read = file.Read();
    EXPECT_TRUE(read.is_object());
    EXPECT_TRUE(read.empty());
    // A missing file is an ordinary first start, so it logs no error, and reading does not create
    // the file.
    EXPECT_TRUE(log.Find(Level::Error).empty());
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(JsonFileTest, WriteRoundTripsAndLeavesNoTemporaryFile) {
    const nlohmann::json object = {{"a", 1}, {"b", {{"int", 2}}}, {"c", "text"}};
    ASSERT_TRUE(file.Write(object));
    EXPECT_EQ(file.Read(), object);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save.json"});

    ASSERT_TRUE(file.Write({{"a", 3}}));
    // A write replaces the whole object instead of merging: "b" and "c" from the first write are
    // gone.
    EXPECT_EQ(file.Read(), nlohmann::json({{"a", 3}}));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save.json"});
}

TEST_F(JsonFileTest, WriteCreatesTheFolder) {
    // Neither "a" nor "b" exists yet, so the write has to create both levels.
    const JsonFile nested(folder / "a" / "b" / "prefs.json", "Prefs");
    ASSERT_TRUE(nested.Write({{"k", 1}}));
    EXPECT_EQ(nested.Read(), nlohmann::json({{"k", 1}}));
}

TEST_F(JsonFileTest, UnusableFilesAreMovedAsideAndReadAsEmpty) {
    struct Case {
        const char* content;
        const char* reason;
    };
    // The first three do not parse. The others are valid JSON but not an object at the top level,
    // and the log names the type that was found.
    const Case cases[] = {
        {"{\"rankSave\": {\"int\": 12", "not valid JSON"},  // cut off mid-write
        {"", "not valid JSON"},
        {"\x01\x02garbage", "not valid JSON"},
        {"[1, 2, 3]", "array"},
        {"42", "number"},
        {"\"text\"", "string"},
        {"null", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        WriteText(file.path(), c.content);
        // Made anew for each case, so the count of one below covers this read alone. The folder is
        // shared, so each case also replaces the previous corrupt file.
        LogCapture log;
        const nlohmann::json read = file.Read();
        EXPECT_TRUE(read.is_object());
        EXPECT_TRUE(read.empty());
        EXPECT_FALSE(std::filesystem::exists(file.path()));
        // The content is kept unchanged for a later look, not just removed.
        EXPECT_EQ(ReadText(file.CorruptPath()), c.content);
        const auto errors =
            log.Find(Level::Error, {"Save: ", "save.json", c.reason, "save.json.corrupt"});
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(JsonFileTest, NewCorruptFileReplacesAnOlderOne) {
    WriteText(file.CorruptPath(), "older");
    WriteText(file.path(), "newer {");
    (void)file.Read();
    EXPECT_EQ(ReadText(file.CorruptPath()), "newer {");
}

TEST_F(JsonFileTest, FailedWriteKeepsTheOldFileAndSaysSo) {
    ASSERT_TRUE(file.Write({{"kept", true}}));
    // A folder where the temporary file should go makes the write fail before the rename.
    std::filesystem::create_directory(file.TempPath());
    LogCapture log;
    // The values differ on purpose: reading true afterwards shows that the old file survived, not
    // that the new one was written.
    EXPECT_FALSE(file.Write({{"kept", false}}));
    EXPECT_EQ(file.Read(), nlohmann::json({{"kept", true}}));
    EXPECT_EQ(log.Find(Level::Error, {"Save: ", "save.json", "old file is kept"}).size(), 1u);
}

// A folder cannot be read as a file, but it is not corrupt content either: it is reported once and
// not moved.
TEST_F(JsonFileTest, AFolderInPlaceOfTheFileIsLeftAlone) {
    std::filesystem::create_directory(file.path());
    LogCapture log;
    EXPECT_TRUE(file.Read().empty());
    EXPECT_TRUE(std::filesystem::is_directory(file.path()));
    EXPECT_FALSE(std::filesystem::exists(file.CorruptPath()));
    EXPECT_EQ(log.Find(Level::Error, {"save.json", "not a readable file"}).size(), 1u);
}

TEST(HoldsInt32, AcceptsOnlyIntegersInRange) {
    EXPECT_TRUE(HoldsInt32(nlohmann::json(0)));
    EXPECT_TRUE(HoldsInt32(nlohmann::json(2147483647)));
    EXPECT_TRUE(HoldsInt32(nlohmann::json(-2147483648LL)));
    EXPECT_FALSE(HoldsInt32(nlohmann::json(2147483648LL)));
    EXPECT_FALSE(HoldsInt32(nlohmann::json(-2147483649LL)));
    // This is 2 to the power 32, whose low 32 bits are all zero. A check made after narrowing
    // would take it for 0.
    EXPECT_FALSE(HoldsInt32(nlohmann::json(4294967296ULL)));
    EXPECT_FALSE(HoldsInt32(nlohmann::json(1.5)));
    // JSON booleans are a type of their own and do not pass as 0 or 1.
    EXPECT_FALSE(HoldsInt32(nlohmann::json(true)));
    EXPECT_FALSE(HoldsInt32(nlohmann::json("1")));
}

}  // namespace
}  // namespace platform
