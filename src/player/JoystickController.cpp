/*
 * Turns finger drags, or key and pad directions, into joystickVec and moves the knob and ring to
 * match. Pointer events are filtered by holder_ before they reach PointerDown, Drag and PointerUp,
 * while Update handles keys and pad. Both routes let go through PointerUp, which puts everything
 * back at the resting place measured in Start, so Start has to run first.
 */
#include "player/JoystickController.h"

#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace player {

namespace {
constexpr float kTouchedAlpha = 1.f;

/// Screen y grows downward; the steering direction uses world space's y up.
[[nodiscard]] engine::Vec2 FlipY(engine::Vec2 v) {
    return {v.x, -v.y};
}
}  // namespace

void JoystickController::Start() {
    // The runtime already runs at 60 frames per second: there is no frame rate to ask for.
    joystickOriginalPos = ScreenPosition(*joystickBG);
    joystickRadius = engine::RectTransform::RectOf(*joystickBG).h * kRadiusShareOfRing;
    SetAlpha(restAlpha);
    started_ = true;
}

bool JoystickController::KeysMaySteer() const {
    const core::PopupState* popups = core::PopupState::Instance;
    return popups == nullptr || !popups->isPopupShow;
}

void JoystickController::Update() {
    if (!started_) return;
    const engine::Input& input = world().input();
    if (input.lastDevice() == engine::Device::Pointer) {
        // A touch elsewhere (a button) does not keep the keys' direction going.
        if (keysSteering_ && !dragging_) PointerUp();
        keysSteering_ = false;
        return;
    }
    const engine::Vec2 want = KeysMaySteer() ? input.steer() : engine::Vec2{};
    const bool steering = want.x != 0.f || want.y != 0.f;
    // Lets go once, on the change from steering to none, so idle keys do not reset the joystick
    // every frame. An open popup also ends up here, as its direction reads as zero.
    if (!steering) {
        if (keysSteering_) PointerUp();
        keysSteering_ = false;
        return;
    }
    keysSteering_ = true;
    joystickVec = want;
    SetScreenPosition(*joystickBG, joystickOriginalPos);
    SetScreenPosition(*joystick, joystickOriginalPos + FlipY(want) * joystickRadius);
    SetAlpha(kTouchedAlpha);
}

void JoystickController::OnDisable() {
    holder_.reset();
    // Before Start the resting place is still (0, 0), and PointerUp would send the knob and ring
    // there.
    if (started_) PointerUp();
}

void JoystickController::PointerDown(engine::Vec2 screen) {
    SetScreenPosition(*joystick, screen);
    SetScreenPosition(*joystickBG, screen);
    joystickTouchPos = screen;
    dragging_ = true;
    SetAlpha(kTouchedAlpha);
}

void JoystickController::Drag(engine::Vec2 screen) {
    const engine::Vec2 offset = screen - joystickTouchPos;
    const float length = offset.Length();
    // The length check keeps a touch without movement from dividing by zero. A drag from (100,
    // 100) to (130, 140) has length 50 and direction (0.6, 0.8), so joystickVec becomes (0.6,
    // -0.8).
    const engine::Vec2 direction = length > kMinDragLength ? offset / length : engine::Vec2{};
    joystickVec = FlipY(direction);
    // Only the knob is held within the radius; a longer drag does not steer harder, as the
    // direction is already a unit vector.
    const float reach = length < joystickRadius ? length : joystickRadius;
    SetScreenPosition(*joystick, joystickTouchPos + direction * reach);
}

void JoystickController::PointerUp() {
    dragging_ = false;
    joystickVec = {};
    SetScreenPosition(*joystick, joystickOriginalPos);
    SetScreenPosition(*joystickBG, joystickOriginalPos);
    SetAlpha(restAlpha);
}

void JoystickController::OnPointerDown(const engine::PointerData& pointer) {
    if (holder_) return;
    holder_ = pointer.id;
    PointerDown(pointer.position);
}

void JoystickController::OnDrag(const engine::PointerData& pointer) {
    // An empty holder_ equals no id, so a drag that did not start with a press here is ignored.
    if (holder_ == pointer.id) Drag(pointer.position);
}

void JoystickController::OnPointerUp(const engine::PointerData& pointer) {
    if (holder_ != pointer.id) return;
    holder_.reset();
    PointerUp();
}

void JoystickController::SetAlpha(float alpha) const {
    for (engine::GameObject* part : {joystick, joystickBG})
        if (auto* image = part->GetComponent<engine::Image>()) image->color.a = alpha;
}

engine::Vec2 JoystickController::ScreenPosition(const engine::GameObject& object) {
    const engine::Rect box = engine::RectTransform::RectOf(object);
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const engine::Vec2 pivot = rect ? rect->pivot : engine::Vec2{0.5f, 0.5f};
    return {box.x + box.w * pivot.x, box.y + box.h * pivot.y};
}

void JoystickController::SetScreenPosition(engine::GameObject& object, engine::Vec2 screen) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::GameObject* parent = object.transform().parent();
    const engine::RectTransform::Space outer =
        parent ? engine::RectTransform::SpaceOf(*parent) : engine::RectTransform::Space{};
    if (outer.scale.x == 0.f || outer.scale.y == 0.f) return;  // a collapsed parent
    const engine::Vec2 lo = rect->anchorMin.Scaled(outer.size);
    const engine::Vec2 hi = rect->anchorMax.Scaled(outer.size);
    const engine::Vec2 local{(screen.x - outer.origin.x) / outer.scale.x,
                             (screen.y - outer.origin.y) / outer.scale.y};
    // Solves the anchor layout for the offset that puts the pivot at `local`. With both anchors at
    // 0.5 in a 400 by 200 parent, lo and hi are (200, 100), so local (250, 130) gives (50, 30).
    rect->anchoredPosition = local - lo - (hi - lo).Scaled(rect->pivot);
}

}  // namespace player
