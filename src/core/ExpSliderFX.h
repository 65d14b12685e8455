#pragma once
// The double-EXP glow over the EXP bar: shown when the double-EXP offer is taken, hidden
// 15 s of game time later.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

namespace engine {
class GameObject;
}

namespace core {

class ExpSliderFX final : public engine::Component {
  public:
    engine::GameObject* doubleFX = nullptr;  // scene setting

    void OnEnable() override;
    void OnDisable() override;
    /// Shows the glow; each call hides it again 15 s later on its own.
    void StartFX();

  private:
    engine::Routine HideLater();

    engine::Subscription doubleBuffActive_;
};

}  // namespace core
