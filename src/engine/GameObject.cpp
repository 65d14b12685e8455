/*
 * Holds the parts of a game object that need the full World type: changes of active state and new
 * components are handed to it, while parent and child lookups walk the transforms.
 */
#include "engine/GameObject.h"

#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::uint64_t id)
    : world_(&world), name_(std::move(name)), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->transform_.parent())
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (destroyed_ && active) return;
    // The hierarchy state is read before the change, so the World receives the old value.
    world_->ChangeActive(*this, active, activeInHierarchy());
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner must be set before the World hears of the component, since its callbacks may use
    // it.
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    world_->OnComponentAdded(ref);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* child : transform_.children()) {
        if (child->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // A failed branch does not end the search: for "a/b", a second child named "a" is tried
        // too.
        if (GameObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
