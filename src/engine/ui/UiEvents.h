#pragma once
// Routes the pointer stream to the UI: top-most element first, one handler per finger.
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class World;
class GameObject;

/// Call once a frame in the events step with Input::BeginFrame()'s events.
/// A Down is hit-tested top-most first over the active raycast targets (Images and Texts
/// with raycastTarget, any component that is a PointerHandler) outside hidden or
/// non-blocking CanvasGroups. The first hit takes the pointer: the nearest PointerHandler
/// on it or its parents gets Down, then every Move of that pointer as Drag and its Up;
/// when the Up lands on something whose nearest handler is that same one it also gets
/// Click. A hit with no handler swallows the pointer, so a panel blocks what lies under
/// it. Each pointer id is tracked on its own; a handler that goes away (destroyed,
/// deactivated, disabled) simply receives nothing more. The state lives in an
/// EventSystem object created on first use and kept across scene loads.
void DispatchPointer(World& world, const std::vector<PointerEvent>& events);

/// The top-most raycast target under a point (reference pixels), null when none.
[[nodiscard]] GameObject* RaycastUi(const World& world, Vec2 point);

/// True while a pointer that went down on the UI is held (it belongs to the UI).
[[nodiscard]] bool IsPointerTaken(const World& world, std::int64_t pointerId);

}  // namespace engine
