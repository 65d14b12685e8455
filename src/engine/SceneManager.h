#pragma once
// Scenes by build index. A load requested during a frame happens at its step 11:
// every object not kept across loads is destroyed, then the new scene is built.
#include <functional>
#include <map>

#include "engine/Signal.h"

namespace engine {

class World;

class SceneManager {
  public:
    using Builder = std::function<void(World&)>;
    explicit SceneManager(World& world) : world_(&world) {}

    void Register(int buildIndex, Builder builder);
    /// Queues the load for the end of this frame; false for an unknown index.
    bool LoadScene(int buildIndex);
    [[nodiscard]] int activeScene() const { return active_; }
    [[nodiscard]] bool loadPending() const { return pending_ >= 0; }
    [[nodiscard]] int pendingScene() const { return pending_; }
    /// Raised after a scene has been built.
    Notification sceneLoaded;

    // Called by the World at step 11.
    [[nodiscard]] int TakePending();
    void Build(int buildIndex);

  private:
    World* world_;
    std::map<int, Builder> builders_;
    int active_ = -1;
    int pending_ = -1;
};

}  // namespace engine
