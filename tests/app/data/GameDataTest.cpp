#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/data/DataReader.h"
#include "app/data/GameData.h"
#include "engine/CaseName.h"

namespace {

using engine::test::PrintTo;  // cases print as their names

std::string WriteTemp(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("chomp-data-" + name + ".json");
    std::ofstream(path) << text;
    return path.string();
}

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

INSTANTIATE_TEST_SUITE_P(
    Table, GameDataErrors,
    ::testing::Values(
        BadFile{"syntax", "{\"app\": ", "not valid JSON"}, BadFile{"array", "[1,2]", "JSON object"},
        BadFile{"missing", R"({"display":{"targetFrameRate":60,"vsync":true}})", "'app'"},
        BadFile{
            "type",
            R"({"app":{"packageId":5},"display":{"targetFrameRate":60,"vsync":true},"arena":{"cameraSize":5,"dinoScale":1}})",
            "app.packageId"},
        BadFile{
            "range",
            R"({"app":{"packageId":"x"},"display":{"targetFrameRate":1000,"vsync":true},"arena":{"cameraSize":5,"dinoScale":1}})",
            "display.targetFrameRate"},
        BadFile{
            "float",
            R"({"app":{"packageId":"x"},"display":{"targetFrameRate":60,"vsync":true},"arena":{"cameraSize":"big","dinoScale":1}})",
            "arena.cameraSize"},
        BadFile{
            "bool",
            R"({"app":{"packageId":"x"},"display":{"targetFrameRate":60,"vsync":1},"arena":{"cameraSize":5,"dinoScale":1}})",
            "display.vsync"}));

TEST(GameData, MissingFileIsAnError) {
    EXPECT_NE(ErrorOf("/nonexistent/game.json").find("cannot open"), std::string::npos);
}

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
