/*
 * Keeps a list of instances per prefab name and treats an inactive one as free. Spawn reactivates
 * the first free instance or asks the World for a new one, and Return frees an instance by
 * deactivating it. The lists hold plain pointers, so Forget must drop an object before its memory
 * goes. Two prefabs with the same name share a list.
 */
#include "engine/ObjectPool.h"

#include <algorithm>

#include "engine/Assert.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/World.h"

namespace engine {

GameObject& ObjectPool::Spawn(const Prefab& prefab, Vec2 position, float rotation) {
    auto& list = instances_[prefab.name];
    for (GameObject* o : list) {
        if (o->activeSelf() || o->destroyed()) continue;
        // Placed while still inactive, so that code run on activation sees the new position.
        o->transform().SetPosition(position);
        o->transform().SetRotation(rotation);
        o->SetActive(true);
        return *o;
    }
    GameObject& made = world_->Instantiate(prefab, position, rotation);
    list.push_back(&made);
    return made;
}

void ObjectPool::Return(GameObject& instance) {
    Expect(instance.activeSelf() || instance.destroyed(), "an object returned to the pool twice");
    instance.SetActive(false);
}

void ObjectPool::DestroyWaiting(const Prefab& prefab) {
    const auto it = instances_.find(prefab.name);
    if (it == instances_.end()) return;
    // Forget erases from this same list, so the loop needs Destroy to return without triggering
    // it.
    for (GameObject* o : it->second)
        if (!o->activeSelf()) world_->Destroy(*o);
}

std::size_t ObjectPool::WaitingCount(const Prefab& prefab) const {
    const auto it = instances_.find(prefab.name);
    if (it == instances_.end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(),
                      [](const GameObject* o) { return !o->activeSelf() && !o->destroyed(); }));
}

std::size_t ObjectPool::InstanceCount(const Prefab& prefab) const {
    const auto it = instances_.find(prefab.name);
    return it == instances_.end() ? 0 : it->second.size();
}

void ObjectPool::Forget(const GameObject& object) {
    for (auto& [name, list] : instances_) std::erase(list, &object);
}

}  // namespace engine
