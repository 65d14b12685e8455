/*
 * Sets the contact switch for every pair of the arena's layers: on for the pairs in a short rule
 * table, off for the rest, a layer with itself included.
 */
#include "app/scene/GameLayers.h"

#include <array>
#include <utility>

#include "engine/Layers.h"
#include "engine/Physics.h"

namespace app {

namespace {
using namespace engine::layers;
constexpr std::array<int, 6> kArenaLayers{kPlayer, kEnemy, kItem, kWall, kBombArea, kFlipWall};
constexpr std::array<std::pair<int, int>, 4> kRulePairs{
    {{kPlayer, kEnemy}, {kPlayer, kItem}, {kEnemy, kWall}, {kEnemy, kBombArea}}};

bool RuleUses(int a, int b) {
    for (const auto& [x, y] : kRulePairs)
        if ((a == x && b == y) || (a == y && b == x)) return true;
    return false;
}
}  // namespace

void SetArenaCollisionLayers(engine::Physics& physics) {
    // Each pair comes up in both orders, so RuleUses has to answer alike for (a, b) and (b, a).
    for (const int a : kArenaLayers)
        for (const int b : kArenaLayers) physics.SetLayerCollision(a, b, RuleUses(a, b));
}

}  // namespace app
