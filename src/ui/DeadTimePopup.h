#pragma once
// The dead popup's ring (on popup 0). It counts down in game time, every physics step
// while the popup shows, and ends the run when it runs out.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace core {
class GameManager;
}

namespace ui {

class DeadTimePopup final : public engine::Component {
  public:
    engine::Ref<core::GameManager> gameManager;  // scene setting
    /// Scene setting (required): game seconds the player has to take the revive.
    float deadSeconds = 0.f;
    /// Time left on the ring, seconds; kept between showings, reset only by a revive. The
    /// scene starts it at deadSeconds.
    float deadTime = 0.f;
    /// The ring; the picture on this object when left unset by the scene.
    engine::Image* timeRing = nullptr;

    void Start() override;
    void FixedUpdate() override;

    /// A revive: the full ring with deadSeconds to go.
    void ResetRing();

  private:
    void TimeRing(float timeToDisplay);

    engine::Text* _Text = nullptr;  // not used further
};

}  // namespace ui
