/*
 * Checks that loading the game data either succeeds on the shipped file or fails with a DataError
 * that says what is wrong and where. One table writes small broken documents to temporary files
 * and loads them by path; the other takes the shipped JSON, breaks one field in memory and reads
 * it back as text. Both turn the exception into a string and search it, an empty string meaning
 * that nothing was thrown. The last test uses DataReader directly, for array sizes and element
 * paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/data/DataReader.h"
#include "app/data/GameData.h"
#include "engine/CaseName.h"

namespace {

using engine::test::PrintTo;  // cases print as their names

// The name becomes part of the file name, so cases need distinct names to keep their files apart.
// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// the path is returned.
std::string WriteTemp(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("chomp-data-" + name + ".json");
    std::ofstream(path) << text;
    return path.string();
}

// Returns an empty string when the load succeeds, which makes a search for the expected words
// fail. Exceptions other than DataError pass through and fail the test themselves.
std::string ErrorOf(const std::string& path) {
    try {
        (void)app::LoadGameData(path);
    } catch (const app::DataError& e) {
        return e.what();
    }
    return {};
}

TEST(GameData, TheShippedFileLoads) {
    const app::GameData d = app::LoadGameData(std::string(CHOMP_SOURCE_DATA_DIR) + "/game.json");
    EXPECT_FALSE(d.packageId.empty());
    EXPECT_GT(d.arena.cameraSize, 0.f);
}

struct BadFile {
    const char* name;
    const char* text;
    const char* mentions;  // the field or the fault the message must name
};

class GameDataErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(GameDataErrors, NameTheFileAndTheField) {
    const std::string path = WriteTemp(GetParam().name, GetParam().text);
    const std::string error = ErrorOf(path);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// The arena objects here have no zoomSeconds, which the shipped-file table shows to be required,
// so the message must name the listed fault in spite of that gap.
INSTANTIATE_TEST_SUITE_P(
    Table, GameDataErrors,
    ::testing::Values(
        BadFile{"syntax", "{\"app\": ", "not valid JSON"}, BadFile{"array", "[1,2]", "JSON object"},
        BadFile{"missing", R"({"display":{"targetFrameRate":60,"vsync":true}})", "'app'"},
        BadFile{
            "type",
            R"({"app":{"packageId":5},"display":{"targetFrameRate":60,"vsync":true},"arena":{"cameraSize":5}})",
            "app.packageId"},
        BadFile{
            "range",
            R"({"app":{"packageId":"x"},"display":{"targetFrameRate":1000,"vsync":true},"arena":{"cameraSize":5}})",
            "display.targetFrameRate"},
        BadFile{
            "float",
            R"({"app":{"packageId":"x"},"display":{"targetFrameRate":60,"vsync":true},"arena":{"cameraSize":"big"}})",
            "arena.cameraSize"},
        BadFile{
            "bool",
            R"({"app":{"packageId":"x"},"display":{"targetFrameRate":60,"vsync":1},"arena":{"cameraSize":5}})",
            "display.vsync"}));

/// One field of the shipped file broken at a time: the error names it.
struct BadField {
    const char* name;
    // A JSON Pointer from the root of the file, with slashes and bare indexes, whereas mentions
    // uses the reader's dotted form: /arena/bottomMarginByLevel/0 is reported as
    // arena.bottomMarginByLevel[0].
    const char* pointer;
    nlohmann::json value;  // null: the field is left out
    const char* mentions;
};
void PrintTo(const BadField& c, std::ostream* os) {
    *os << c.name;
}

class ShippedFieldErrors : public ::testing::TestWithParam<BadField> {};

TEST_P(ShippedFieldErrors, NameTheField) {
    std::ifstream in(std::string(CHOMP_SOURCE_DATA_DIR) + "/game.json");
    nlohmann::json root = nlohmann::json::parse(in);
    const nlohmann::json::json_pointer at(GetParam().pointer);
    // Null stands for removal, so the key is erased from its parent object: /arena/zoomSeconds
    // erases zoomSeconds from /arena. A case therefore cannot test a field that is present but
    // null.
    if (GetParam().value.is_null())
        root[at.parent_pointer()].erase(at.back());
    else
        root[at] = GetParam().value;
    std::string error;
    try {
        (void)app::ReadGameData(root.dump(), "game.json");
    } catch (const app::DataError& e) {
        error = e.what();
    }
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShippedFieldErrors,
    ::testing::Values(
        BadField{"CameraSizesShort", "/arena/cameraSizeByLevel", nlohmann::json::array({4, 5}),
                 "arena.cameraSizeByLevel"},
        BadField{"MarginPastTheView", "/arena/bottomMarginByLevel/0", 4.5,
                 "arena.bottomMarginByLevel[0]"},
        BadField{"NoZoomTime", "/arena/zoomSeconds", nullptr, "arena.zoomSeconds"},
        BadField{"AdAfterNoUse", "/boosts/usesPerInterstitial", 0, "boosts.usesPerInterstitial"},
        BadField{"NoDoubleExpLength", "/boosts/doubleExpSeconds", nullptr,
                 "boosts.doubleExpSeconds"},
        BadField{"NegativeProtection", "/damage/reviveProtectSeconds", -1,
                 "damage.reviveProtectSeconds"},
        BadField{"IdleAtOnce", "/popups/idleSeconds", 0, "popups.idleSeconds"}));

// The wording tells a file that cannot be opened from one that opens but does not parse.
TEST(GameData, MissingFileIsAnError) {
    EXPECT_NE(ErrorOf("/nonexistent/game.json").find("cannot open"), std::string::npos);
}

// The list has three elements, so a size of exactly 4 is refused and exactly 3 passes, even though
// the last element is text. Elements are checked when they are read, and the nested reader
// remembers its path, hence "list[2]".
TEST(DataReader, ArraysCheckSizeAndElements) {
    const nlohmann::json root = nlohmann::json::parse(R"({"list":[1,2,"x"]})");
    const app::DataReader r(root, "f.json");
    EXPECT_THROW((void)r.Array("list", 4, 4), app::DataError);
    const app::DataReader list = r.Array("list", 3, 3);
    EXPECT_EQ(list.IntAt(1, 0, 5), 2);
    try {
        (void)list.IntAt(2, 0, 5);
        FAIL();
    } catch (const app::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("list[2]"), std::string::npos) << e.what();
    }
}

}  // namespace
