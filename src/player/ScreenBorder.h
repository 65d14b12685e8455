#pragma once
// Keeps a player object's collider inside the camera's view, with a bottom margin that
// grows with the level (the HUD's bottom row must not hide a big dinosaur's feet).
#include <cstdint>
#include <vector>

#include "core/Records.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace player {

class ScreenBorder final : public engine::Component {
  public:
    engine::SpriteRenderer* spriteRenderer = nullptr;  // scene setting (not used here)
    engine::BoxCollider2D* boxCollider = nullptr;      // scene setting: what must stay inside
    core::PlayerStatsSO* playerStatsSO = nullptr;      // scene setting: gives the level
    /// Scene setting (required): the extra bottom margin by level, world units.
    std::vector<float> bottomMarginByLevel;

    /// Samples the collider's half size and the view once.
    void Start() override;
    /// After everything moved: the margin for the level, the view as the camera is now,
    /// then the clamp.
    void LateUpdate() override;

    /// Extra bottom margin in world units for a level; `current` for a level past the
    /// table.
    [[nodiscard]] float BottomMargin(std::int32_t level, float current) const;

    [[nodiscard]] engine::Vec2 bounds() const { return screenBounds; }
    [[nodiscard]] float bottomMargin() const { return offSet; }

  private:
    /// The view's top-right corner in world units, relative to the camera's centre;
    /// false (bounds kept) while there is no camera.
    [[nodiscard]] bool RefreshBounds();

    engine::Vec2 screenBounds{};
    float _objectHeight = 0.f;  // half the collider's height, world units
    float _objectWidth = 0.f;   // half its width
    std::int32_t _divideNumber = 2;
    float offSet = 1.f;
    engine::Vec2 viewCentre_{};  // the camera's position when the bounds were taken
};

}  // namespace player
