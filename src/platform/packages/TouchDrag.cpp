/*
 * Moves the object with one finger at a time. Each Update follows the held finger, or picks a new
 * one when none is held or the held one has gone. Stopping a drag resets finger_, because its
 * stored world point would otherwise turn into a jump on resuming.
 */
#include "platform/packages/TouchDrag.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEvents.h"

namespace platform {

void TouchDrag::SetTouchInput(bool on) {
    touchInput_ = on;
    if (!on) finger_.reset();
}

void TouchDrag::OnDisable() {
    finger_.reset();
}

void TouchDrag::Update() {
    if (!touchInput_ || !dragEnabled || !engine::Camera::main) {
        finger_.reset();
        return;
    }
    if (finger_ && FollowFinger()) return;
    PickFinger();
}

bool TouchDrag::FollowFinger() {
    for (const auto& p : world().input().pointers()) {
        if (p.id != finger_->id) continue;
        const engine::Vec2 now = engine::Camera::main->ScreenToWorld(p.position);
        // A finger going from (5, 5) to (6, 5) takes an object at (2, 1) to (3, 1).
        transform().SetPosition(transform().position() + (now - finger_->world));
        finger_->world = now;
        return true;
    }
    finger_.reset();  // lifted
    return false;
}

void TouchDrag::PickFinger() {
    // A new finger only marks where the drag starts; the object moves from next frame.
    for (const auto& p : world().input().pointers()) {
        if (engine::IsPointerTaken(world(), p.id)) continue;
        finger_ = Finger{p.id, engine::Camera::main->ScreenToWorld(p.position)};
        return;
    }
}

}  // namespace platform
