#pragma once
// Shows the run's score (all EXP gathered) on its own text label, every frame.
#include "core/Records.h"
#include "engine/Component.h"

namespace engine {
class Text;
}

namespace core {

class UpdateExpTotal final : public engine::Component {
  public:
    engine::Text* text = nullptr;          // its own label; found on the object when unset
    PlayerStatsSO* playerStats = nullptr;  // scene setting

    void Awake() override;
    void Update() override;
};

}  // namespace core
