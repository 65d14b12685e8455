#pragma once
// The 19 player templates, one per level ("Player_0".."Player_18"): the same species as
// that level's enemy, drawn the same size, marked with a white glow and three hearts.
#include <vector>

namespace core {
struct PlayerStatsSO;
}
namespace engine {
class Resources;
struct Prefab;
}
namespace player {
class JoystickController;
}

namespace app {

struct GameData;

/// Sorting orders of the player's parts: above every enemy, below the effects.
inline constexpr int kPlayerGlowOrder = 38;
inline constexpr int kPlayerDinoOrder = 40;
inline constexpr int kPlayerHealthOrder = 44;

/// Registers the templates in the world's `resources` and returns them, entry i for level
/// i. Every call registers them again in place (they keep their addresses): the instances
/// built from then on read this call's `data`, shared record and joystick, which must
/// outlive those instances. Each template builds, in this order on its root (tag "Player"):
/// Rigidbody2D, BoxCollider2D (the level's collider), GetPlayerStats, PlayerManager,
/// PlayerController, PlayerMovement, ScreenBorder, TouchDrag (drag off) and Animator;
/// and the children "Dino" (the picture with its shake and look, feet on the collider's
/// bottom edge) with its own child "Dino/Glow" (the halo, just behind, moving and facing
/// with it), and "HealthBar" (above the head, with the pips "Health1".."Health3").
[[nodiscard]] std::vector<const engine::Prefab*> MakePlayerPrefabs(
    engine::Resources& resources, const GameData& data, core::PlayerStatsSO& stats,
    player::JoystickController* joystick);

}  // namespace app
