#pragma once
// The item spawner: a boost item drifts in every few seconds of game time during
// play.
#include "engine/Component.h"

namespace world {

class ItemController final : public engine::Component {
  public:
    static inline ItemController* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// Starts item spawning for the run.
    void Spawn();
};

}  // namespace world
