#pragma once
// Keeps the HUD from hiding the player: every guarded HUD piece fades while it lies over
// the player's dinosaur or its hearts, and comes back once the player has moved on.
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class CanvasGroup;
class GameObject;
class World;
}  // namespace engine

namespace app {

class HudClearance final : public engine::Component {
  public:
    /// Alpha of a piece while it covers the player; pieces fade at this many alpha per
    /// real second, so the change reads as a fade, not a blink.
    static constexpr float kCoveringAlpha = 0.3f;
    static constexpr float kFadePerSecond = 6.f;

    /// Guards a HUD piece: gives it a CanvasGroup of its own (the one it has, if any).
    /// A piece that must itself stay readable (a timer) fades less.
    void Guard(engine::GameObject& piece, float coveringAlpha = kCoveringAlpha);
    void LateUpdate() override;

    /// The screen box (reference pixels, y down) of everything the player object draws:
    /// its dinosaur, halo, ring and hearts. Nothing without a player or a camera.
    [[nodiscard]] static std::optional<engine::Rect> PlayerScreenBox(const engine::World& world);
    [[nodiscard]] static bool Overlap(const engine::Rect& a, const engine::Rect& b);

  private:
    struct Piece {
        engine::GameObject* object = nullptr;
        engine::CanvasGroup* group = nullptr;
        float coveringAlpha = kCoveringAlpha;
    };
    std::vector<Piece> pieces_;
};

}  // namespace app
