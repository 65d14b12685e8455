// The prize wheel's section of the data file: the shipped pieces and the faults a broken
// section is reported with.
#include <gtest/gtest.h>

#include "app/data/DataReader.h"
#include "app/data/GameData.h"
#include "app/data/WheelData.h"

namespace app {
namespace {

TEST(WheelData, TheShippedWheelOffersStartingLevelsWithPictures) {
    const GameData d = LoadGameData(std::string(CHOMP_SOURCE_DATA_DIR) + "/game.json");
    ASSERT_GE(d.wheel.pieces.size(), 2u);
    for (const platform::WheelPiece& p : d.wheel.pieces) {
        EXPECT_GE(p.amount, 1) << p.label;
        EXPECT_LE(p.amount, 14) << p.label;  // the reward popup has pictures to level 13
        EXPECT_GT(p.chance, 0.f) << p.label;
        // Pictures count from zero while levels count from one: an amount of 1 needs dino_0 and
        // the highest allowed amount, 14, needs dino_13.
        EXPECT_EQ(p.icon, "dino_" + std::to_string(p.amount - 1)) << p.label;
    }
}

TEST(WheelData, BrokenPiecesNameTheirField) {
    struct Case {
        const char* pieces;
        const char* mentions;
    };
    // The first case has a single sound piece, so the fault lies in the list and the path has no
    // index. The others have two pieces, enough for the list to pass, and break one field: an
    // amount of 0, a chance of 0 or a missing label.
    for (const Case c :
         {Case{R"([{"icon":"a","label":"A","amount":1,"chance":1}])", "prizeWheel.pieces"},
          Case{R"([{"icon":"a","label":"A","amount":0,"chance":1},
                   {"icon":"b","label":"B","amount":2,"chance":1}])",
               "prizeWheel.pieces[0].amount"},
          Case{R"([{"icon":"a","label":"A","amount":1,"chance":1},
                   {"icon":"b","label":"B","amount":2,"chance":0}])",
               "prizeWheel.pieces[1].chance"},
          Case{R"([{"icon":"a","amount":1,"chance":1},
                   {"icon":"b","label":"B","amount":2,"chance":1}])",
               "prizeWheel.pieces[0].label"}}) {
        SCOPED_TRACE(c.mentions);
        // Everything around the pieces is valid and the same for each case. The text is left open
        // after "pieces": and the two closing braces end prizeWheel and the root.
        const nlohmann::json root = nlohmann::json::parse(
            std::string(R"({"prizeWheel":{"spinSeconds":4,"turns":5,"declineAfterSeconds":4,)"
                        R"("rewardDelaySeconds":1,"freeDeclines":2,"pieces":)") + c.pieces + "}}");
        GameData d;
        try {
            ReadWheel(DataReader(root, "game.json"), d);
            // Reached when the read did not throw; the trace above tells which case it was.
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace app
