/*
 * Stores only local values and works out world position, rotation and scale by walking up the
 * parents on each call, with nothing cached. The world setters run the same mapping backwards to
 * find the local value. SetParent keeps parent_ and the parent's children_ in step, then passes
 * the change on to the World and physics.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/World.h"

namespace engine {

Vec2 Transform::position() const {
    if (!parent_) return localPosition;
    return parent_->transform().TransformPoint(localPosition);
}

void Transform::SetPosition(Vec2 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Transform& p = parent_->transform();
    const Vec2 s = p.lossyScale();
    // Undoes TransformPoint in reverse order: offset, rotation, then scale. Under an unrotated
    // parent at x 10 with scale 2, world x 14 gives 4 and then local 2. An axis with zero scale
    // cannot be inverted, so it gets 0.
    const Vec2 rel = (world - p.position()).Rotated(-p.rotation());
    localPosition = {s.x != 0.f ? rel.x / s.x : 0.f, s.y != 0.f ? rel.y / s.y : 0.f};
}

float Transform::rotation() const {
    return parent_ ? parent_->transform().rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation = parent_ ? worldDegrees - parent_->transform().rotation() : worldDegrees;
}

Vec2 Transform::lossyScale() const {
    return parent_ ? parent_->transform().lossyScale().Scaled(localScale) : localScale;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    return position() + local.Scaled(lossyScale()).Rotated(rotation());
}

bool Transform::IsInSubtreeOf(const GameObject& root) const {
    for (const GameObject* o = owner_; o; o = o->transform().parent_)
        if (o == &root) return true;
    return false;
}

void Transform::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // A cycle would make every walk up the parents endless.
    if (parent && parent->transform().IsInSubtreeOf(*owner_)) {
        log::Error("Runtime: cannot put '" + owner_->name() + "' under '" + parent->name() +
                   "', which is inside it");
        return;
    }
    // Both values must be read under the old parent, before the links change.
    const Vec2 world = position();
    const bool wasActive = owner_->activeInHierarchy();
    if (parent_) std::erase(parent_->transform().children_, owner_);
    parent_ = parent;
    if (parent_) parent_->transform().children_.push_back(owner_);
    if (keepWorld) SetPosition(world);
    owner_->world().OnReparented();
    // A move under an inactive parent (or out of one) changes activity like SetActive.
    if (wasActive != owner_->activeInHierarchy())
        owner_->world().ChangeActive(*owner_, owner_->activeSelf(), wasActive);
    // A body on the new (or old) parent decides whether this tree's colliders can touch.
    owner_->world().physics().RefreshBodyKinds(*owner_);
    if (parent_ && parent_->destroyed()) owner_->world().Destroy(*owner_);
}

int Transform::GetSiblingIndex() const {
    // Without a parent there is no children_ list to search, so the index is 0.
    if (!parent_) return 0;
    const auto& siblings = parent_->transform().children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), owner_) - siblings.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->transform().children_;
    std::erase(siblings, owner_);
    siblings.push_back(owner_);
    owner_->world().OnReparented();
}

}  // namespace engine
