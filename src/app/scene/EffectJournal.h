#pragma once
// Writes each effect instance into the QA journal "effects" (name, position where it was
// made, scale once its maker has set it) while the control protocol runs.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace app {

inline constexpr const char* kEffectsJournal = "effects";

class EffectJournal final : public engine::Component {
  public:
    void Awake() override;
    void Start() override;

  private:
    engine::Vec2 madeAt_{};
};

/// Adds the journal entry maker to a freshly built effect when the protocol runs.
void JournalEffect(engine::GameObject& effect);

}  // namespace app
