#pragma once
// Reuses instances of templates; returning an instance deactivates it and holds it for the
// next spawn of its kind. Instances belong to the scene they were made in and go with it
// (active or waiting): they are built from that scene's settings (the joystick, the HUD,
// the run controller), which a later scene does not have.
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class World;
class GameObject;
struct Prefab;

class ObjectPool {
  public:
    explicit ObjectPool(World& world) : world_(&world) {}

    /// An active instance of the template at the position and rotation, reusing an
    /// inactive one of the same template when there is one.
    GameObject& Spawn(const Prefab& prefab, Vec2 position, float rotation = 0.f);
    /// Deactivates the instance and keeps it for reuse.
    void Return(GameObject& instance);
    /// Destroys the waiting (inactive) instances of a template.
    void DestroyWaiting(const Prefab& prefab);
    [[nodiscard]] std::size_t WaitingCount(const Prefab& prefab) const;
    [[nodiscard]] std::size_t InstanceCount(const Prefab& prefab) const;

    // Called by the World when an object goes.
    void Forget(const GameObject& object);

  private:
    World* world_;
    std::map<std::string, std::vector<GameObject*>, std::less<>> instances_;
};

}  // namespace engine
