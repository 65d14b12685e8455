/*
 * Connects pointer events to a world's UI. Event batches go to the world's EventSystem, while hit
 * testing walks the UI in draw order and keeps the last target whose screen box holds the point.
 */
#include "engine/ui/UiEvents.h"

#include "engine/ComponentCast.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {
bool IsRaycastTarget(const GameObject& object) {
    for (const auto& c : object.components()) {
        // Disabled components do not count, so an object can stop being a target while it is still
        // drawn by another component.
        if (!c->enabled()) continue;
        if (const auto* image = As<const Image>(c.get()); image && image->raycastTarget)
            return true;
        if (const auto* text = As<const Text>(c.get()); text && text->raycastTarget)
            return true;
        if (As<const PointerHandler>(c.get())) return true;
    }
    return false;
}
}  // namespace

void DispatchPointer(World& world, const std::vector<PointerEvent>& events) {
    // An empty batch is skipped only while the world is not suspended; a suspended one is
    // dispatched to regardless.
    if (events.empty() && !world.suspended()) return;
    EventSystem::For(world).Dispatch(events);
}

GameObject* RaycastUi(const World& world, Vec2 point) {
    GameObject* top = nullptr;
    VisitUi(world, [&](GameObject& object, const UiState& state) {
        // Tested before the box, because RectOf has to walk up all the parents.
        if (!state.blocksRaycasts || !IsRaycastTarget(object)) return;
        if (RectTransform::RectOf(object).Contains(point))
            top = &object;  // later in draw order is on top
    });
    return top;
}

bool IsPointerTaken(const World& world, std::int64_t pointerId) {
    const auto* system = world.FindObjectOfType<EventSystem>();
    return system && system->IsTaken(pointerId);
}

}  // namespace engine
