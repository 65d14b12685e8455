// The boost items' section of the data file: the shipped values and clear errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "app/data/DataReader.h"
#include "app/data/GameData.h"
#include "app/data/ItemData.h"

namespace app {
namespace {

// A complete section that reads without error. The cases below find and replace exact pieces of
// this text, so its spelling and spacing must stay in step with their "from" strings.
constexpr const char* kGood = R"({"items":{"kinds":["bomb","stack","stack"],"startScale":0.2,
  "midScale":0.3,"bigScale":0.5,"midSizeLevel":4,"bigSizeLevel":9,"travelSpeed":0.5,
  "worldSize":4,"colliderShare":0.8,"firstSpawnMinSeconds":5,"firstSpawnMaxSeconds":8,
  "repeatMinSeconds":12,"repeatMaxSeconds":13,"spawnPoints":[{"x":-1.1,"y":0.3}],
  "bombAreaShare":0.7}})";

// Parsing stays outside the try block, so a case that is not valid JSON fails with the parser's
// exception instead of passing for a data error.
[[nodiscard]] std::string ErrorOf(const std::string& text) {
    const nlohmann::json root = nlohmann::json::parse(text);
    ItemData data;
    try {
        ReadItems(DataReader(root, "game.json"), data);
    } catch (const DataError& e) {
        return e.what();
    }
    return {};
}

TEST(ItemData, ReadsTheSectionAndTheShippedFileHasOne) {
    const nlohmann::json root = nlohmann::json::parse(kGood);
    ItemData data;
    ReadItems(DataReader(root, "game.json"), data);
    EXPECT_EQ(data.kinds,
              (std::vector<ItemKind>{ItemKind::Bomb, ItemKind::Stack, ItemKind::Stack}));
    EXPECT_FLOAT_EQ(data.startScale, 0.2f);
    EXPECT_EQ(data.bigSizeLevel, 9);
    EXPECT_EQ(data.repeatMaxSeconds, 13);
    ASSERT_EQ(data.spawnPoints.size(), 1u);
    EXPECT_EQ(data.spawnPoints[0], (engine::Vec2{-1.1f, 0.3f}));
    // The shipped file is checked loosely, by counts, so its values can be tuned without touching
    // this test.
    const GameData shipped = LoadGameData(std::string(CHOMP_SOURCE_DATA_DIR) + "/game.json");
    EXPECT_EQ(shipped.items.kinds.size(), 3u);
    EXPECT_GE(shipped.items.spawnPoints.size(), 2u);
}

TEST(ItemData, ABadValueNamesItsField) {
    // Some values are wrong just in relation to another: bigSizeLevel 3 falls below midSizeLevel
    // 4, and firstSpawnMaxSeconds 5 equals its minimum of 5, so a range without width is refused.
    // The others are wrong by themselves, such as an unknown kind, an empty list or a point
    // without y.
    const struct {
        const char* from;
        const char* to;
        const char* mentions;
    } cases[] = {
        {R"("kinds":["bomb","stack","stack"])", R"("kinds":["bomb","rocket"])", "items.kinds[1]"},
        {R"("kinds":["bomb","stack","stack"])", R"("kinds":[])", "items.kinds"},
        {R"("startScale":0.2)", R"("startScale":-1)", "items.startScale"},
        {R"("spawnPoints":[{"x":-1.1,"y":0.3}])", R"("spawnPoints":[{"x":-1.1}])",
         "items.spawnPoints[0].y"},
        {R"("bombAreaShare":0.7)", R"("bombAreaShare":"big")", "items.bombAreaShare"},
        {R"("bigSizeLevel":9)", R"("bigSizeLevel":3)", "items.bigSizeLevel"},
        {R"("firstSpawnMaxSeconds":8)", R"("firstSpawnMaxSeconds":5)", "items.firstSpawnMaxSeconds"},
        {R"("repeatMinSeconds":12)", R"("repeatMinSeconds":0)", "items.repeatMinSeconds"},
    };
    for (const auto& c : cases) {
        std::string text = kGood;
        // If "from" no longer occurs in the text, find returns npos and replace throws
        // std::out_of_range, so a stale case stops the test instead of reading the good text
        // unchanged.
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        const std::string error = ErrorOf(text);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_NE(error.find("game.json"), std::string::npos) << error;
    }
    // Without the section there is no field path to give, so the message names the missing key
    // itself.
    EXPECT_NE(ErrorOf("{}").find("'items'"), std::string::npos);
}

}  // namespace
}  // namespace app
