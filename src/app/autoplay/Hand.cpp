/*
 * Turns steering and tapping into down, move and up events for a single pointer. The pair down_
 * and last_ remembers whether the thumb is pressed and where it was last dragged, so Steer sends
 * only what changed. Tap and Lift end the press before anything else uses the pointer.
 */
#include "app/autoplay/Hand.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/UiEvents.h"
#include "player/JoystickController.h"

namespace app::autoplay {

namespace {
using Action = engine::PointerEvent::Action;

void Push(engine::World& world, Action action, engine::Vec2 at) {
    world.input().Push({action, Hand::kPointerId, at});
}

/// Screen y grows downward; the world's y grows upward.
engine::Vec2 DragPoint(engine::Vec2 direction) {
    // Straight up, (0, 1), drags from (400, 1300) to (400, 1180).
    return Hand::kSteerAnchor + engine::Vec2{direction.x, -direction.y} * Hand::kDragPixels;
}
}  // namespace

bool LandsOnSteering(const engine::World& world, engine::Vec2 point) {
    // The hit may be a child of the steering area, so the parents are searched too.
    for (const engine::GameObject* o = engine::RaycastUi(world, point); o;
         o = o->transform().parent())
        if (o->GetComponent<player::JoystickController>()) return true;
    return false;
}

void Hand::Steer(engine::World& world, std::optional<engine::Vec2> direction) {
    // The game lets go of held touches when it is suspended (an ad, the background).
    if (down_ && !engine::IsPointerTaken(world, kPointerId)) {
        // No Up is sent, as the press is already gone; the code below presses afresh.
        down_ = false;
        last_.reset();
    }
    if (!down_) {
        // Something covers the steering area: the thumb stays up and the next call tries again.
        if (!LandsOnSteering(world, kSteerAnchor)) return;
        Push(world, Action::Down, kSteerAnchor);
        down_ = true;
        last_.reset();
    }
    const engine::Vec2 target = direction ? DragPoint(*direction) : kSteerAnchor;
    // Repeating the same point would add nothing. After a fresh press last_ is empty, so the first
    // move is still sent.
    if (last_ && *last_ == target) return;
    Push(world, Action::Move, target);
    last_ = target;
}

void Hand::Lift(engine::World& world) {
    if (!down_) return;
    Push(world, Action::Up, last_.value_or(kSteerAnchor));
    down_ = false;
    last_.reset();
}

void Hand::Tap(engine::World& world, engine::Vec2 point) {
    // Taps share the pointer id with steering, so the held press must end before a new Down.
    Lift(world);
    Push(world, Action::Down, point);
    Push(world, Action::Up, point);
}

}  // namespace app::autoplay
