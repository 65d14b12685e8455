#pragma once
// The EXP light ball: flies from a meal to the EXP bar's anchor, then goes out. It also
// goes out at once when a popup opens or a level-up starts.
#include "engine/Component.h"
#include "engine/Tween.h"

namespace core {
class GameManager;
class PopupState;
class UpdateExp;
}  // namespace core

namespace world {

class Fx_lightball final : public engine::Component {
  public:
    float moveSpeed = 2.f;  // world units per second of game time

    void Start() override;
    void Update() override;

  private:
    core::UpdateExp* updateExp = nullptr;
    core::PopupState* popupManager = nullptr;
    core::GameManager* gameManager = nullptr;
};

}  // namespace world
