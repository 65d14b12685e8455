#pragma once
// The end screen's title: it tells a won run from a lost one each time the screen opens.
#include "engine/Component.h"
#include "engine/Ref.h"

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
    engine::Ref<core::GameManager> gameManager;
    engine::Text* title = nullptr;

    void OnEnable() override;
};

}  // namespace ui
