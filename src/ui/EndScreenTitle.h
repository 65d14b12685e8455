#pragma once
// The end screen's title: it tells a won run from a lost one each time the screen opens.
#include "engine/Component.h"

namespace engine {
class Text;
}
namespace core {
class GameManager;
}

namespace ui {

class EndScreenTitle final : public engine::Component {
  public:
    static constexpr const char* kWonText = "You win!";
    static constexpr const char* kLostText = "Game over";

    // Scene settings.
    core::GameManager* gameManager = nullptr;
    engine::Text* title = nullptr;

    void OnEnable() override;
};

}  // namespace ui
