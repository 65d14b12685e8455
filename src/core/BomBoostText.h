#pragma once
// Shows the bombs in stock on its own text label, every frame.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace core {

class GameManager;

class BomBoostText final : public engine::Component {
  public:
    engine::Text* text = nullptr;  // its own label; found on the object when unset

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    engine::Ref<GameManager> gameManager;  // the live run controller, found at start
};

}  // namespace core
