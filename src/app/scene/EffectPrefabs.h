#pragma once
// The effect templates the game loads by name: "Fx_appear" (the player appears),
// "Fx_levelup" (a rising ring of gold stars), "Fx_lightball" (the EXP light ball),
// "Exp" (the EXP bar's sparkle, a UI object made under the bar), "FX_die" (the bite
// burst) and "Fx_Bomb" (the bomb's blast on each enemy). World effects draw above the
// dinosaurs (sorting orders 50 and up) and remove themselves when done.

namespace engine {
class Resources;
}

namespace app {

/// Sorting orders: world effects draw from here up, above every dinosaur.
inline constexpr int kEffectSortingOrder = 50;

/// Registers the templates in the world's templates (replacing earlier ones in place).
/// Their pictures come from DefineEffectArt(); define those before the first effect draws.
void RegisterEffectPrefabs(engine::Resources& resources);

}  // namespace app
