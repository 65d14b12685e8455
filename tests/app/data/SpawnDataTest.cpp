// The spawn director's section of the data file: read in full, and every bad field named.
#include "app/data/SpawnData.h"

#include <gtest/gtest.h>

#include <string>

#include "app/data/DataReader.h"
#include "app/data/GameData.h"
#include "engine/CaseName.h"

namespace app {
namespace {

using engine::test::PrintTo;  // cases print as their names

nlohmann::json Good() {
    nlohmann::json s = {
        {"spawnHeights", {-0.5, 0.0, 0.5}}, {"spawnMargin", 0.3}, {"wallMargin", 0.6}};
    for (std::size_t i = 0; i < SpawnerData::kRepeatFields.size(); ++i) {
        s[std::string(SpawnerData::kRepeatFields[i])] = 1.0 + static_cast<double>(i);
        s[std::string(SpawnerData::kRateFields[i])] = 0.5;
    }
    return {{"enemySpawner", s}};
}

std::string ErrorOf(const nlohmann::json& root) {
    SpawnerData d;
    try {
        ReadSpawner(DataReader(root, "game.json"), d);
    } catch (const DataError& e) {
        return e.what();
    }
    return {};
}

TEST(SpawnData, ReadsEveryBandInOrder) {
    SpawnerData d;
    ReadSpawner(DataReader(Good(), "game.json"), d);
    EXPECT_FLOAT_EQ(d.repeat[0], 1.f);
    EXPECT_FLOAT_EQ(d.repeat[6], 7.f);
    EXPECT_FLOAT_EQ(d.rate[3], 0.5f);
    EXPECT_EQ(d.spawnHeights, (std::vector<float>{-0.5f, 0.f, 0.5f}));
    const GameData shipped = LoadGameData(std::string(CHOMP_SOURCE_DATA_DIR) + "/game.json");
    EXPECT_GE(shipped.spawner.spawnHeights.size(), 3u) << "several heights a side";
    EXPECT_GT(shipped.spawner.rate[3], 0.f) << "the same-level band spawns";
}

struct Bad {
    const char* field;
    nlohmann::json value;  // null: the field is left out
    const char* mentions;
};
void PrintTo(const Bad& c, std::ostream* os) {
    *os << c.field << " = " << c.value.dump().substr(0, 24);
}

class SpawnDataErrors : public ::testing::TestWithParam<Bad> {};

TEST_P(SpawnDataErrors, NameTheField) {
    nlohmann::json root = Good();
    if (GetParam().value.is_null())
        root["enemySpawner"].erase(GetParam().field);
    else
        root["enemySpawner"][GetParam().field] = GetParam().value;
    const std::string error = ErrorOf(root);
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpawnDataErrors,
    ::testing::Values(Bad{"sameLevelRate", nullptr, "enemySpawner.sameLevelRate"},
                      Bad{"UpTo_5_7_Rate", 1.5, "enemySpawner.UpTo_5_7_Rate"},
                      Bad{"DownTo_3_4_Repeat", -1.0, "enemySpawner.DownTo_3_4_Repeat"},
                      Bad{"SameLevelRepeat", "fast", "enemySpawner.SameLevelRepeat"},
                      Bad{"spawnHeights", nlohmann::json::array(), "enemySpawner.spawnHeights"},
                      Bad{"spawnHeights", {0.0, 2.0}, "enemySpawner.spawnHeights"},
                      Bad{"wallMargin", 0.2, "enemySpawner.wallMargin"}));

TEST(SpawnData, AMissingSectionIsNamed) {
    EXPECT_NE(ErrorOf(nlohmann::json::object()).find("enemySpawner"), std::string::npos);
}

}  // namespace
}  // namespace app
