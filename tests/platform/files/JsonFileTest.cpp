/*
 * Exercises a JSON object file through its three outcomes on reading: a missing file is simply
 * empty, unusable content is moved aside to the corrupt path, and a file that cannot be read at
 * all stays where it is and blocks later writes. Writes go through a temporary file, so a failed
 * one leaves the previous content readable. The tests look at the folder and the captured log as
 * well as at the returned JSON, because each failure must leave exactly one error line.
 */
#include "platform/files/JsonFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/TestFolder.h"

namespace platform {
namespace {

using engine::log::Level;
using testing::LogCapture;
using testing::ReadText;
using testing::TestFolder;
using testing::WriteText;

// Identifies a file by its inode number, so a test can tell the same file from a new one with the
// same name. lstat does not follow links, which lets it work on a link that points to itself. The
// result is 0 when nothing is there.
ino_t Inode(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class JsonFileTest : public ::testing::Test {
  protected:
    // Must stay declared before `file`, whose path is built from it during initialization.
    TestFolder folder;
    JsonFile file{folder / "save.json", "Save"};
};

TEST_F(JsonFileTest, MissingFileReadsAsEmptyObjectQuietly) {
    LogCapture log;
    const nlohmann::json read = file.Read();
    EXPECT_TRUE(read.is_object());
    EXPECT_TRUE(read.empty());
    EXPECT_TRUE(log.Find(Level::Error).empty());
    // Reading must not create the file either.
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(JsonFileTest, WriteRoundTripsAndLeavesNoTemporaryFile) {
    const nlohmann::json object = {{"a", 1}, {"b", {{"int", 2}}}, {"c", "text"}};
    ASSERT_TRUE(file.Write(object));
    EXPECT_EQ(file.Read(), object);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save.json"});

    // The second write has to replace an existing file, and keys of the old object must not
    // survive in it.
    ASSERT_TRUE(file.Write({{"a", 3}}));
    EXPECT_EQ(file.Read(), nlohmann::json({{"a", 3}}));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save.json"});
}

TEST_F(JsonFileTest, WriteCreatesTheFolder) {
    JsonFile nested(folder / "a" / "b" / "prefs.json", "Prefs");
    ASSERT_TRUE(nested.Write({{"k", 1}}));
    EXPECT_EQ(nested.Read(), nlohmann::json({{"k", 1}}));
}

TEST_F(JsonFileTest, UnusableFilesAreMovedAsideAndReadAsEmpty) {
    struct Case {
        std::string content;
        const char* reason;
    };
    // Text that fails to parse is reported as such, while valid JSON of another kind is reported
    // by its type name. An empty file counts as invalid, and so does 1e400, which is too large for
    // a double. The last case is well formed, but its 70,000 nested arrays run into the depth
    // limit of 64.
    const Case cases[] = {
        {"{\"rankSave\": {\"int\": 12", "not valid JSON"},  // cut off mid-write
        {"", "not valid JSON"},
        {"\x01\x02garbage", "not valid JSON"},
        {"[1, 2, 3]", "array"},
        {"42", "number"},
        {"\"text\"", "string"},
        {"null", "null"},
        {"{\"a\": 1e400}", "not valid JSON"},
        {"{\"k\": " + std::string(70'000, '[') + std::string(70'000, ']') + "}",
         "nests deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        // Only the first 40 characters go into the trace, as the nested case is over 140,000
        // characters long.
        SCOPED_TRACE(c.content.substr(0, 40));
        // All cases share one path. This works because each Read moves the file away, and the
        // corrupt copy of the previous case is replaced by the next.
        WriteText(file.path(), c.content);
        LogCapture log;
        const nlohmann::json read = file.Read();
        EXPECT_TRUE(read.is_object());
        EXPECT_TRUE(read.empty());
        EXPECT_FALSE(std::filesystem::exists(file.path()));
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
    EXPECT_FALSE(file.Write({{"kept", false}}));
    EXPECT_EQ(file.Read(), nlohmann::json({{"kept", true}}));
    EXPECT_EQ(log.Find(Level::Error, {"Save: ", "save.json", "old file is kept"}).size(), 1u);
}

TEST_F(JsonFileTest, TheOwnersCheckMovesAFileItCannotUseAside) {
    WriteText(file.path(), R"({"installTime": 5})");
    LogCapture log;
    // The check returns an empty string to accept the object or the reason to reject it. Here
    // installTime is a number, so the reason is returned and ends up in the log line.
    const nlohmann::json read = file.Read([](const nlohmann::json& o) {
        return o.at("installTime").is_string() ? std::string() : "'installTime' is not a text";
    });
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(ReadText(file.CorruptPath()), R"({"installTime": 5})");
    EXPECT_EQ(log.Find(Level::Error, {"'installTime' is not a text", "save.json.corrupt"}).size(),
              1u);
}

TEST_F(JsonFileTest, AFileThatCannotBeReadIsKeptAndNeverWrittenOver) {
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path&);
        const char* reason;
    };
    // The link's target is its own bare file name, resolved within the same folder, so following
    // it never ends and opening fails with a symbolic link error.
    std::vector<Case> cases = {
        {"a folder in its place", [](const auto& p) { std::filesystem::create_directory(p); },
         "not a readable file"},
        {"a link to itself", [](const auto& p) { std::filesystem::create_symlink(p.filename(), p); },
         "symbolic links"},
    };
    if (geteuid() != 0)  // permissions do not stop the superuser
        cases.push_back({"no permission to read",
                         [](const auto& p) {
                             WriteText(p, R"({"noAds": 1})");
                             std::filesystem::permissions(p, std::filesystem::perms::none);
                         },
                         "Permission denied"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, because the obstacle is deliberately left in place and
        // would get in the way of the next one.
        TestFolder own;
        JsonFile store(own / "save.json", "Save");
        c.make(store.path());
        const ino_t before = Inode(store.path());
        LogCapture log;
        // Read comes before the writes: it finds the file unreadable, and the refusals below
        // depend on that.
        EXPECT_TRUE(store.Read().empty());
        EXPECT_TRUE(store.keptUnread());
        EXPECT_FALSE(std::filesystem::exists(store.CorruptPath()));
        EXPECT_EQ(log.Find(Level::Error, {"save.json", c.reason, "kept as it is"}).size(), 1u);
        EXPECT_FALSE(store.Write({{"noAds", 0}}));
        EXPECT_FALSE(store.Write({{"noAds", 0}}));
        // An equal inode shows that the file was neither replaced nor recreated by the two refused
        // writes.
        EXPECT_EQ(Inode(store.path()), before) << "the very same file is still there";
        EXPECT_EQ(log.Find(Level::Error, {"not writing", "save.json"}).size(), 1u) << "said once";
    }
}

// Tests both ends of the 32-bit range and the first value beyond each. 4294967296 is 2^32, which
// would turn into 0 if it were narrowed before the check. Fractions, booleans and numeric text are
// refused by their JSON type.
TEST(HoldsInt32, AcceptsOnlyIntegersInRange) {
    EXPECT_TRUE(HoldsInt32(nlohmann::json(0)));
    EXPECT_TRUE(HoldsInt32(nlohmann::json(2147483647)));
    EXPECT_TRUE(HoldsInt32(nlohmann::json(-2147483648LL)));
    EXPECT_FALSE(HoldsInt32(nlohmann::json(2147483648LL)));
    EXPECT_FALSE(HoldsInt32(nlohmann::json(-2147483649LL)));
    EXPECT_FALSE(HoldsInt32(nlohmann::json(4294967296ULL)));
    EXPECT_FALSE(HoldsInt32(nlohmann::json(1.5)));
    EXPECT_FALSE(HoldsInt32(nlohmann::json(true)));
    EXPECT_FALSE(HoldsInt32(nlohmann::json("1")));
}

}  // namespace
}  // namespace platform
