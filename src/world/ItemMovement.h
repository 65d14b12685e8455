#pragma once
// A boost item's slow drift across the arena and its size by the player's level. It
// stands still while a popup is up and leaves when the run ends or is replayed.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {
struct Prefab;
}
namespace core {
class GameManager;
class PopupState;
struct PlayerStatsSO;
}  // namespace core

namespace world {

class ItemMovement final : public engine::Component {
  public:
    // Scene settings.
    core::PlayerStatsSO* playerStatsSO = nullptr;  // for the player's level
    /// The template this item was made from, so the waiting instances of its kind can go.
    const engine::Prefab* kind = nullptr;

    // Tuning (scene settings from the data file's "items"; required).
    float travelSpeed = 0.f;  // world units per game second: moveSpeed at every activation
    float midScale = 0.f;     // scale1 at the first activation
    float bigScale = 0.f;     // scale2 at the first activation
    std::int32_t midSizeLevel = 0;  // from this player level on the item grows to scale1
    std::int32_t bigSizeLevel = 0;  // and from this one to scale2

    engine::Vec2 movePos{1.f, 0.f};  // direction of travel
    float moveSpeed = 0.f;
    /// Game-time length of the frame in which the item last became active, seconds.
    float time = 0.f;
    static constexpr float defaultPos = 0.f;
    /// Set when the item first became active right of defaultPos; never cleared, so a
    /// pooled item keeps the side of its first activation.
    bool rightSide = false;
    engine::Vec2 scale1{};  // for player levels midSizeLevel to bigSizeLevel - 1
    engine::Vec2 scale2{};  // for player levels bigSizeLevel and above

    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

  private:
    void Grow();
    void BackToMenu();
    void GameOver();
    void ReturnAndClearKind();

    engine::Ref<core::GameManager> gameManager;
    engine::Ref<core::PopupState> popupManager;
    bool activatedOnce_ = false;
    engine::Tween scaleTween_;  // the growth step in progress; replaced every frame
};

}  // namespace world
