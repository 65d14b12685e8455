#pragma once
// A trigger area for UI objects: its object's screen box. The board's rows scroll in real
// time, often with the game frozen, so their contacts cannot come from the physics steps;
// an area that listens (onEnter set) tests the other areas of its World every frame and
// reports each one that begins to overlap it.
#include <cstdint>
#include <functional>
#include <unordered_set>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace ui {

class UiTriggerArea final : public engine::Component {
  public:
    /// Called once when another active area starts to overlap this one (edges that only
    /// touch do not count); an area that leaves and comes back is reported again.
    std::function<void(engine::GameObject& other)> onEnter;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Listening areas look for new overlaps after the frame's updates.
    void LateUpdate() override;

  private:
    void Leave();
    std::unordered_set<std::uint64_t> touching_;  // ids of the objects overlapping now
};

}  // namespace ui
