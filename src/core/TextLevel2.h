#pragma once
// The level a breakthrough (+3) would reach from the level just gained ("Lv 11"), capped
// by the mode's top level. Written each time the label becomes active.
#include "core/Records.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace core {

class GameManager;

class TextLevel2 final : public engine::Component {
  public:
    // Scene settings.
    PlayerStatsSO* playerStats = nullptr;
    engine::Text* text = nullptr;        // its own label; found on the object when unset
    engine::Ref<GameManager> gameManager;  // the live run controller when unset

    float level = 0.f;  // the breakthrough's level as the player counts it

    void Awake() override;
    void OnEnable() override;
};

}  // namespace core
