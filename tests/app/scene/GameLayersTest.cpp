// The arena's collision layers: only the pairs that a rule of the game uses touch.
#include "app/scene/GameLayers.h"

#include <gtest/gtest.h>

#include "engine/Layers.h"
#include "engine/Physics.h"

namespace app {
namespace {

using namespace engine::layers;

// One row of the table: two layers and whether they are expected to touch. The order of a and b
// does not matter, as both orders are checked.
struct PairCase {
    int a;
    int b;
    bool touch;
};

TEST(GameLayers, OnlyThePairsARuleUsesMakeContacts) {
    engine::Physics physics;
    SetArenaCollisionLayers(physics);
    // The false rows matter as much as the true ones: enemies touch the wall but not the flip
    // wall, and the player touches neither. The two kDefault rows hold that the setup leaves that
    // layer colliding.
    const PairCase cases[] = {
        {kPlayer, kEnemy, true},     {kPlayer, kItem, true},     {kEnemy, kWall, true},
        {kBombArea, kEnemy, true},   {kEnemy, kEnemy, false},    {kEnemy, kItem, false},
        {kItem, kItem, false},       {kBombArea, kItem, false},  {kBombArea, kPlayer, false},
        {kPlayer, kWall, false},     {kEnemy, kFlipWall, false}, {kPlayer, kFlipWall, false},
        {kDefault, kEnemy, true},    {kDefault, kDefault, true},
    };
    for (const PairCase& c : cases) {
        EXPECT_EQ(physics.LayersCollide(c.a, c.b), c.touch)
            << engine::LayerToName(c.a) << " with " << engine::LayerToName(c.b);
        // The reversed query catches a setting that was stored for one order of the two layers
        // only.
        EXPECT_EQ(physics.LayersCollide(c.b, c.a), c.touch) << "both ways";
    }
}

}  // namespace
}  // namespace app
