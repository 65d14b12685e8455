#pragma once
// Base of every behaviour attached to a game object. The callbacks are called by the
// World in one documented order (see World.h); all have empty defaults.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] World& world() const;
    /// Creation order across the whole world; callbacks run in this order.
    [[nodiscard]] std::uint64_t order() const { return order_; }
    /// Expires when the object is destroyed (see Ref).
    [[nodiscard]] std::weak_ptr<const void> life() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    /// Switching a component off runs OnDisable (routines keep running, as they belong
    /// to the object); switching it on runs OnEnable, both only on an active object.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const;

    // --- callbacks ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// True for the few components that keep running while a foreground screen (a
    /// full-screen ad) suspends the game: they serve that screen, not the game.
    [[nodiscard]] virtual bool ServesForeground() const { return false; }
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // --- timed routines (stopped when the object is deactivated or destroyed) ---
    /// Runs the routine at once up to its first wait. On an inactive or destroyed object
    /// the routine is not started, a warning is logged and an empty handle returned.
    RoutineHandle StartCoroutine(Routine routine, std::string_view name = {});
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    /// True while one of this component's routines started under that name runs.
    [[nodiscard]] bool IsCoroutineRunning(std::string_view name) const;

    // --- delayed calls on the game clock (not stopped by deactivation) ---
    void Invoke(std::string_view name, std::function<void()> fn, float delaySeconds);
    void InvokeRepeating(std::string_view name, std::function<void()> fn, float delaySeconds,
                         float intervalSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    [[nodiscard]] bool IsInvoking(std::string_view name) const;

  private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    std::uint64_t order_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
};

}  // namespace engine
