#pragma once
// Starts the social service and reports the app's activation; keeps its object across
// scene loads.
#include "engine/Component.h"

namespace services {

class SocialManager final : public engine::Component {
  public:
    void Awake() override;
    /// Hands the service's queued callbacks over on the main thread.
    void Update() override;

    /// Hide callback: the game time scale follows whether the game is shown.
    void OnHideUnity(bool isGameShown);

  private:
    void InitCallback();
};

}  // namespace services
