#pragma once
// The current level ("Lv 7") on its own text label, capped by the mode's top level.
// Written each time the label becomes active (a popup opens).
#include "core/Records.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace core {

class GameManager;

class TextLevel final : public engine::Component {
  public:
    // Scene settings.
    engine::Ref<GameManager> gameManager;  // the live run controller when unset
    PlayerStatsSO* playerStats = nullptr;
    engine::Text* text = nullptr;  // its own label; found on the object when unset
    /// Also rewrite it every frame: for a label that stays on screen (the HUD's).
    bool followLevel = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Refresh();
};

}  // namespace core
