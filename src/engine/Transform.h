#pragma once
// Position, rotation and scale of a game object, relative to its parent.
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

/// Rotation is in degrees about the z axis. World values compose parent transforms.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec2 localPosition{};
    float localRotation = 0.f;
    Vec2 localScale{1.f, 1.f};

    [[nodiscard]] Vec2 position() const;
    void SetPosition(Vec2 world);
    [[nodiscard]] float rotation() const;
    void SetRotation(float worldDegrees);
    /// Product of the scales up the hierarchy (rotation ignored, like a lossy scale).
    [[nodiscard]] Vec2 lossyScale() const;
    /// Maps a point from this transform's local space to world space.
    [[nodiscard]] Vec2 TransformPoint(Vec2 local) const;

    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
    /// Re-parents; keepWorld preserves the world position (scale and rotation are kept
    /// local). Moving under an inactive parent deactivates like SetActive; moving under
    /// a destroyed parent destroys the object too. A parent inside the object's own
    /// subtree is refused with an error.
    void SetParent(GameObject* parent, bool keepWorld = false);
    [[nodiscard]] int GetSiblingIndex() const;
    void SetAsLastSibling();
    [[nodiscard]] GameObject& gameObject() const { return *owner_; }

  private:
    friend class World;
    /// True when this transform is root or below it.
    [[nodiscard]] bool IsInSubtreeOf(const GameObject& root) const;
    GameObject* owner_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
};

}  // namespace engine
