#pragma once
// The EXP light ball: made where the player eats an enemy, it flies to the EXP bar's
// anchor (UpdateExp::pos) and goes as soon as it reaches the anchor's height, or at once
// when a popup opens or a level-up starts.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

namespace core {
class GameManager;
class PopupState;
class UpdateExp;
}  // namespace core

namespace world {

class Fx_lightball final : public engine::Component {
  public:
    engine::Ref<core::UpdateExp> updateExp;  // its pos is the target
    float moveSpeed = 2.f;                 // world units per game second
    engine::Ref<core::PopupState> popupManager;
    engine::Ref<core::GameManager> gameManager;

    /// Real seconds of the glide to the target that is started again on every frame.
    static constexpr float kGlideSeconds = 0.3f;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    [[nodiscard]] bool Interrupted() const;
    void Vanish();

    bool activatedBefore_ = false;
    engine::Tween glide_;
};

}  // namespace world
