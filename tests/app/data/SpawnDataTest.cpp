// The spawn director's section of the data file: read in full, and every bad field named.
#include "app/data/SpawnData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/data/DataReader.h"
#include "engine/CaseName.h"

namespace app {
namespace {

using engine::test::PrintTo;  // cases print as their names
using nlohmann::json;

/// The shipped file's section: the cases below break one field of it.
json Shipped() {
    std::ifstream in(std::string(CHOMP_SOURCE_DATA_DIR) + "/game.json");
    // Wraps the section under its key again, because the reader looks it up from the root and the
    // error paths begin with enemySpawner.
    return {{"enemySpawner", json::parse(in).at("enemySpawner")}};
}

// An empty result means the section was read without a DataError; the last test relies on this to
// accept the shipped section.
std::string ErrorOf(const json& root) {
    SpawnerData d;
    try {
        ReadSpawner(DataReader(root, "game.json"), d);
    } catch (const DataError& e) {
        return e.what();
    }
    return {};
}

TEST(SpawnData, ReadsTheRowsAndLinksThemByName) {
    // Band B uses this full form with an offset range and a cap for each of three modes, while
    // band A gives just a reach, so both shapes of the row are read.
    const json levels = {{"reach", "above"}, {"offsetMin", 3}, {"offsetMax", 5},
                         {"maxLevelByMode", {10, 11, 12}}};
    const json root = {{"enemySpawner",
                        {{"pickToSpawnSeconds", 0.1},
                         {"warningToBurstSeconds", 0.5},
                         {"warningShownSeconds", 4},
                         {"bands",
                          {{{"name", "A"}, {"leadIn", 0.2}, {"pauseSeconds", 1}, {"chance", 0.5},
                            {"levels", {{"reach", "same"}}}},
                           {{"name", "B"}, {"leadIn", "endOfFrame"}, {"pauseSeconds", 2},
                            {"chance", 1}, {"levels", levels}}}},
                         {"burst",
                          {{{"band", "B"}, {"frames", 2}, {"levels", {{"reach", "same"}}}},
                           {{"frames", 1}}}},
                         {"events",
                          {{{"name", "W1"}, {"leadSeconds", 30}, {"logLine", "one"},
                            {"burst", "X"}, {"quietSeconds", 5}, {"next", "W2"}},
                           {{"name", "W2"}, {"leadSeconds", 60}, {"logLine", "two"},
                            {"burst", "Y"}, {"quietSeconds", 7}, {"next", "W2"}}}},
                         {"spawnHeights", {-0.5, 0.0, 0.5}},
                         {"spawnMargin", 0.3},
                         {"wallMargin", 0.6}}}};
    SpawnerData d;
    ReadSpawner(DataReader(root, "game.json"), d);
    const world::SpawnTable& t = d.table;
    ASSERT_EQ(t.bands.size(), 2u);
    EXPECT_EQ(t.bands[0].leadInSeconds, 0.2f);
    // The word "endOfFrame" in place of a number leaves the optional empty, which keeps it
    // distinct from a lead-in of zero seconds.
    EXPECT_FALSE(t.bands[1].leadInSeconds) << "the end of the frame";
    EXPECT_EQ(t.bands[1].levels.reach, world::LevelReach::Above);
    EXPECT_EQ(t.bands[1].levels.offsetMax, 5);
    EXPECT_EQ(t.bands[1].levels.maxLevelByMode, (world::ModeCaps{10, 11, 12}));
    EXPECT_FALSE(t.bands[0].levels.maxLevelByMode) << "a row without caps ignores the mode";
    // Band B's row has 2 frames and becomes steps 0 and 1; the row without a band has 1 frame and
    // becomes step 2. Names turn into indexes, so "B" is 1, its place in bands, and a step without
    // a band holds -1.
    ASSERT_EQ(t.burst.size(), 3u) << "a row of N frames is N steps";
    EXPECT_EQ(t.burst[1].band, 1);
    EXPECT_EQ(t.burst[2].band, -1);
    ASSERT_EQ(t.events.size(), 2u);
    // The first wave links forward to "W2", which comes later in the list, so a name must resolve
    // whatever the order of the rows.
    EXPECT_EQ(t.events[0].next, 1);
    EXPECT_EQ(t.events[1].next, 1) << "the last wave repeats itself";
    // The names come out in the order of the events that use them.
    EXPECT_EQ(t.BurstNames(), (std::vector<std::string>{"X", "Y"}));
    EXPECT_EQ(d.spawnHeights, (std::vector<float>{-0.5f, 0.f, 0.5f}));
}

// The pointer is relative to the enemySpawner section, while mentions is the full path from the
// root.
struct Bad {
    const char* name;
    json::json_pointer field;
    json value;  // null: the field is left out
    const char* mentions;
};
void PrintTo(const Bad& c, std::ostream* os) {
    *os << c.name;
}

class SpawnDataErrors : public ::testing::TestWithParam<Bad> {};

TEST_P(SpawnDataErrors, NameTheField) {
    json root = Shipped();
    // The slash operator joins the two pointers, so /bands/3/chance becomes
    // /enemySpawner/bands/3/chance.
    const json::json_pointer at = json::json_pointer("/enemySpawner") / GetParam().field;
    // A null value erases the key from its parent, to test a missing field; otherwise the value is
    // overwritten, or one array element when the pointer ends in an index.
    if (GetParam().value.is_null())
        root[at.parent_pointer()].erase(at.back());
    else
        root[at] = GetParam().value;
    // If the broken section were accepted, this would be empty and the search below would fail.
    const std::string error = ErrorOf(root);
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// These cases lean on the shipped rows, so reordering or renaming bands and events there can call
// for changes here. TwinBands needs another band already called DownTo5_7. EmptyOffsetRange
// depends on the shipped offsetMin, since an offsetMax of 5 is accepted above with a minimum of 3.
// WaveNamedLikeABand shows that waves and bands may not share a name.
INSTANTIATE_TEST_SUITE_P(
    Table, SpawnDataErrors,
    ::testing::Values(
        Bad{"MissingChance", json::json_pointer("/bands/3/chance"), nullptr,
            "enemySpawner.bands[3].chance"},
        Bad{"ChanceAboveOne", json::json_pointer("/bands/6/chance"), 1.5,
            "enemySpawner.bands[6].chance"},
        Bad{"NegativePause", json::json_pointer("/bands/1/pauseSeconds"), -1.0,
            "enemySpawner.bands[1].pauseSeconds"},
        Bad{"LeadInWord", json::json_pointer("/bands/0/leadIn"), "soon",
            "enemySpawner.bands[0].leadIn"},
        Bad{"UnknownReach", json::json_pointer("/bands/0/levels/reach"), "under",
            "enemySpawner.bands[0].levels.reach"},
        Bad{"EmptyOffsetRange", json::json_pointer("/bands/0/levels/offsetMax"), 5,
            "enemySpawner.bands[0].levels.offsetMax"},
        Bad{"TwoCaps", json::json_pointer("/bands/4/levels/maxLevelByMode"), {13, 18},
            "enemySpawner.bands[4].levels.maxLevelByMode"},
        Bad{"CapPastTheTop", json::json_pointer("/bands/4/levels/maxLevelByMode/2"), 19,
            "enemySpawner.bands[4].levels.maxLevelByMode[2]"},
        Bad{"TwinBands", json::json_pointer("/bands/1/name"), "DownTo5_7",
            "enemySpawner.bands[1].name"},
        Bad{"BurstOfNoBand", json::json_pointer("/burst/0/band"), "Nowhere",
            "enemySpawner.burst[0].band"},
        Bad{"BurstOfNoFrames", json::json_pointer("/burst/1/frames"), 0,
            "enemySpawner.burst[1].frames"},
        Bad{"NoWaves", json::json_pointer("/events"), json::array(), "enemySpawner.events"},
        Bad{"NextOfNoWave", json::json_pointer("/events/1/next"), "EventSpawn9th",
            "enemySpawner.events[1].next"},
        Bad{"WaveNamedLikeABand", json::json_pointer("/events/0/name"), "SameLevel",
            "enemySpawner.events[0].name"},
        Bad{"SpawnHeightsEmpty", json::json_pointer("/spawnHeights"), json::array(),
            "enemySpawner.spawnHeights"},
        Bad{"SpawnHeightOffScreen", json::json_pointer("/spawnHeights"), {0.0, 2.0},
            "enemySpawner.spawnHeights"},
        Bad{"WallInsideSpawns", json::json_pointer("/wallMargin"), 0.2,
            "enemySpawner.wallMargin"}));

// The untouched section must give no error; otherwise the cases above could fail for a reason
// other than the field they break.
TEST(SpawnData, TheShippedSectionReadsAndAMissingOneIsNamed) {
    EXPECT_EQ(ErrorOf(Shipped()), "");
    EXPECT_NE(ErrorOf(json::object()).find("enemySpawner"), std::string::npos);
}

}  // namespace
}  // namespace app
