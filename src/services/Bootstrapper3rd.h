#pragma once
// Brings the service layer up before the first scene loads: creates the services object
// from the resource "Services" and keeps it until the app ends.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace services {

class Bootstrapper3rd {
  public:
    static constexpr const char* kResourceName = "Services";

    /// Run once, before the first scene is built. The services object, or null (and an
    /// error in the log) when the resource is not registered.
    static engine::GameObject* Execute(engine::World& world);
};

}  // namespace services
