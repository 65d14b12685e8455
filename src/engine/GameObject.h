#pragma once
// A game object: name, tag, layer, transform, active flag and its components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Transform.h"

namespace engine {

class World;

class GameObject {
  public:
    GameObject(World& world, std::string name, std::uint64_t id);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string tag = "Untagged";
    int layer = 0;

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] std::uint64_t id() const { return id_; }
    [[nodiscard]] World& world() const { return *world_; }
    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }
    [[nodiscard]] bool CompareTag(std::string_view t) const { return tag == t; }

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    /// True when this object and every parent are active.
    [[nodiscard]] bool activeInHierarchy() const;
    /// Runs OnEnable/OnDisable of the affected components at once; deactivation also
    /// stops their timed routines.
    void SetActive(bool active);
    /// Set once Destroy has been called; the object goes at the end of the frame.
    [[nodiscard]] bool destroyed() const { return destroyed_; }
    /// Expires once the object's OnDestroy callbacks have run (weak handles test it).
    [[nodiscard]] std::weak_ptr<const void> life() const { return life_; }

    /// Adds a component; on an active object its Awake and OnEnable run at once.
    template <class T, class... Args>
    requires std::is_base_of_v<Component, T> T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    /// Depth first, this object first; inactive children are skipped unless asked for.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* child : transform_.children()) {
            if (!includeInactive && !child->activeSelf()) continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& c : components_)
            if (auto* t = As<T>(c.get())) out.push_back(t);
        for (GameObject* child : transform_.children())
            if (includeInactive || child->activeSelf())
                child->GetComponentsInChildren(out, includeInactive);
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return components_;
    }
    /// Finds a direct or deeper child by a '/'-separated path of names.
    [[nodiscard]] GameObject* FindChild(std::string_view path) const;

  private:
    friend class World;
    void Attach(std::unique_ptr<Component> component);

    World* world_;
    std::string name_;
    std::uint64_t id_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool keepOnLoad_ = false;
    bool gone_ = false;
};

}  // namespace engine
