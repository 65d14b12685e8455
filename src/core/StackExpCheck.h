#pragma once
// Switches its own object off for good once a stacked-EXP giant would pass the mode's
// top level (above level 15 in hard mode, above 11 in normal mode).
#include "core/Records.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {

class GameManager;

class StackExpCheck final : public engine::Component {
  public:
    PlayerStatsSO* playerStats = nullptr;  // scene setting

    void Start() override;
    void LateUpdate() override;

  private:
    engine::Ref<GameManager> gameManager;  // the live run controller, found at start
};

}  // namespace core
