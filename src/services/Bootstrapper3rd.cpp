/*
 * Creates the services object from its resource and keeps it across scene changes. No earlier run
 * is remembered, so a second call to Execute would create a second object; a missing resource
 * creates none.
 */
#include "services/Bootstrapper3rd.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace services {

engine::GameObject* Bootstrapper3rd::Execute(engine::World& world) {
    const engine::Prefab* prefab = world.resources().Load(kResourceName);
    if (!prefab) {
        engine::log::Error(std::string("Services: the resource '") + kResourceName +
                           "' is missing; the game runs without its services");
        return nullptr;
    }
    engine::GameObject& services = world.Instantiate(*prefab, {});
    world.DontDestroyOnLoad(services);
    return &services;
}

}  // namespace services
