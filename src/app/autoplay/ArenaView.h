#pragma once
// What the bot sees of the arena in one frame: its own dinosaur, the dinosaurs and boost
// items on screen with where they are heading, and the view they move in. Taken from the
// live world, but only what a player can see on the screen.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace core {
struct PlayerStatsSO;
}

namespace app::autoplay {

/// Something that moves in the arena, as a box (world units, y up).
struct Body {
    engine::Vec2 position;
    engine::Vec2 half;      // half extents of its collider
    engine::Vec2 velocity;  // world units per game second
    std::int32_t level = 0;
    std::int32_t exp = 0;  // what eating it gives (enemies)
    const engine::GameObject* object = nullptr;
};

struct ArenaView {
    bool playerPresent = false;
    Body player;                    // level: the level the bot's dinosaur has now
    float playerSpeed = 0.f;        // world units per second of steering
    bool giant = false;             // the stacked-EXP giant: nothing can hurt it
    bool untouchable = false;       // its collider is off (just hurt or revived)
    std::int32_t health = 0;
    engine::Vec2 viewCentre;
    engine::Vec2 viewHalf;          // half the visible width and height
    float bottomMargin = 0.f;       // the player is kept this far above the view's bottom
    std::vector<Body> enemies;      // on screen
    std::vector<Body> items;        // on screen
};

/// True when a box reaches into the view.
[[nodiscard]] bool OnScreen(const ArenaView& view, const Body& body);

/// The arena as it is now (playerPresent false while there is no player object).
[[nodiscard]] ArenaView LookAtArena(const engine::World& world, const core::PlayerStatsSO& stats);

}  // namespace app::autoplay
