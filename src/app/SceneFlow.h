#pragma once
// Moves between the scenes until the real menu and loading screen exist: the named
// operations behind the placeholder buttons, and the loading bar's timer.
#include "engine/Component.h"

namespace engine {
class Image;
}

namespace app {

class SceneFlow final : public engine::Component {
  public:
    void Awake() override;
};

/// Fills its bar over `seconds` of real time, then opens the menu.
class LoadingBar final : public engine::Component {
  public:
    engine::Image* fill = nullptr;
    float seconds = 1.f;
    void Start() override;

  private:
    engine::Routine Fill();
};

}  // namespace app
