#pragma once
// Box2D-backed trigger physics. Colliders are sensors; nothing is pushed or moved by
// forces: bodies follow their object's transform before every step. A trigger-enter
// is reported once when two colliders begin to overlap, provided one of the two
// objects has a Rigidbody2D (which gives it a dynamic body). Inactive objects and
// switched-off colliders are not in the physics world; switching back on while
// overlapping reports a new enter. Colliders on one body (its object and children
// without a body of their own) never report contacts with each other. Contacts are only
// made between layers that collide (every pair by default); queries take their own mask.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class Physics;

/// Marks its object (and its children's colliders) as a physics body; needed on one
/// side of every contact. It may be added before or after the colliders.
class Rigidbody2D final : public Component {
  public:
    void OnEnable() override;
};

class Collider2D : public Component {
  public:
    Vec2 offset{};
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    [[nodiscard]] bool inWorld() const { return fixture_ != nullptr; }
    /// World-space bounding box centre and half extents.
    [[nodiscard]] Vec2 worldCenter() const;

  protected:
    friend class Physics;
    /// Local shape extents before the object's scale.
    [[nodiscard]] virtual bool isCircle() const = 0;
    [[nodiscard]] virtual Vec2 extents() const = 0;  // box: size; circle: (radius, radius)
    b2Fixture* fixture_ = nullptr;
    Vec2 builtScale_{};
    Vec2 builtExtents_{};
    int builtLayer_ = 0;
};

class BoxCollider2D final : public Collider2D {
  public:
    Vec2 size{1.f, 1.f};

  protected:
    bool isCircle() const override { return false; }
    Vec2 extents() const override { return size; }
};

class CircleCollider2D final : public Collider2D {
  public:
    float radius = 0.5f;

  protected:
    bool isCircle() const override { return true; }
    Vec2 extents() const override { return {radius, radius}; }
};

struct RaycastHit {
    Collider2D* collider = nullptr;
    Vec2 point{};
    float distance = 0.f;
};

class Physics {
  public:
    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// One fixed step: follow transforms, step Box2D, then deliver the new contacts.
    void Step(float dt);
    /// Moves every body to its object's transform (queries do this themselves).
    void SyncTransforms();

    /// Closest collider on the ray; a ray that starts inside a collider hits it at
    /// distance 0, so even a zero-length probe tells what is under a point.
    /// Queries see objects where they are now, not where the last step left them (only the
    /// colliders in the mask are brought up to date, so a narrow query stays cheap). Rays
    /// reach at most 10 000 units (an infinite distance is that far).
    [[nodiscard]] std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                                    std::uint32_t layerMask);
    [[nodiscard]] std::vector<Collider2D*> OverlapPoint(Vec2 point, std::uint32_t layerMask);
    [[nodiscard]] std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius,
                                                         std::uint32_t layerMask);
    [[nodiscard]] std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size,
                                                      std::uint32_t layerMask);
    [[nodiscard]] std::size_t colliderCount() const { return colliders_.size(); }

    /// Whether colliders on the two layers (0..31) make contacts with each other, both
    /// ways. A pair that no rule uses is best switched off: Box2D then never makes or
    /// updates a contact for it, however much the two overlap.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    [[nodiscard]] bool LayersCollide(int layerA, int layerB) const;

    // Called by colliders and bodies.
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    /// Rebuilds the colliders under root whose body kind no longer matches.
    void RefreshBodyKinds(GameObject& root);

  private:
    class ContactSink;
    class LayerFilter;
    struct Pair {
        Collider2D* a;
        Collider2D* b;
    };
    void SyncCollider(Collider2D& collider);
    void RefreshShape(Collider2D& collider, Vec2 scale);
    void DeliverContacts();
    /// Every active component of the receiver, while the receiver's collider stays in
    /// the world; the other side may have gone inactive in its own handler.
    void DeliverTo(Collider2D& receiver, Collider2D& other);
    [[nodiscard]] static bool Deliverable(const Pair& pair);
    [[nodiscard]] static bool Alive(const Collider2D& collider);
    /// Moves the bodies of the colliders in the mask to their objects' transforms.
    void SyncInMask(std::uint32_t layerMask);
    /// Appends the colliders in the mask whose fixture passes the test, among those in
    /// the box.
    template <class Test>
    void Collect(Vec2 center, Vec2 halfExtents, std::uint32_t layerMask, const Test& overlaps,
                 std::vector<Collider2D*>& out);
    void CollectAtPoint(Vec2 point, std::uint32_t layerMask, std::vector<Collider2D*>& out);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactSink> sink_;
    std::unique_ptr<LayerFilter> filter_;
    std::array<std::uint32_t, 32> collides_;  // bit b of entry a: layers a and b collide
    std::vector<Collider2D*> colliders_;
    std::vector<Pair> pending_;
    std::vector<Pair> delivering_;
    std::vector<b2Fixture*> found_;  // query scratch, kept to avoid allocating per query
    std::vector<Collider2D*> hits_;
    std::vector<Collider2D*> refresh_;
};

}  // namespace engine
