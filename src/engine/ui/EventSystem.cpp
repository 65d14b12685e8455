/*
 * Routes pointer events to UI components. A Down raycasts the UI, takes the closest enabled
 * handler up the parent chain and stores it in presses_ under the pointer id; later Moves and the
 * Up look the handler up there, wherever the pointer has gone since. Because handlers can be
 * disabled or destroyed between events, Live checks them again before they are called.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ComponentCast.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/UiEvents.h"

namespace engine {

namespace {
// The nearest enabled handler on the object or its parents.
Component* NearestHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->transform().parent())
        for (const auto& c : o->components())
            if (c->enabled() && As<PointerHandler>(c.get())) return c.get();
    return nullptr;
}
}  // namespace

EventSystem& EventSystem::For(World& world) {
    if (auto* existing = world.FindObjectOfType<EventSystem>()) return *existing;
    GameObject& object = world.CreateObject(kObjectName);
    world.DontDestroyOnLoad(object);
    return object.AddComponent<EventSystem>();
}

void EventSystem::CancelSuspended() {
    for (auto it = presses_.begin(); it != presses_.end();) {
        // Copied, because the map entry is gone by the time the handler is called.
        const Press press = it->second;
        const Component* handler = press.handler.get();
        // A press whose handler is null fails this test too, so it is dropped without a call.
        if (handler && world().Runs(handler->gameObject())) {
            ++it;
            continue;
        }
        const std::int64_t id = it->first;
        it = presses_.erase(it);
        // Released where it was pressed, with no click: the touch was taken away.
        if (PointerHandler* h = Live(press))
            h->OnPointerUp({id, press.pressPosition, press.pressPosition});
    }
}

void EventSystem::Dispatch(const std::vector<PointerEvent>& events) {
    // Read once, so a handler that suspends the world during this batch affects the next Dispatch.
    const bool suspended = world().suspended();
    if (suspended) CancelSuspended();
    for (const PointerEvent& e : events) {
        switch (e.action) {
            case PointerEvent::Action::Down:
                // Filtering the Down is enough: without a recorded press, the Move and Up of that
                // pointer find nothing and return.
                if (suspended && !ReachesForeground(e)) break;
                Down(e);
                break;
            case PointerEvent::Action::Move:
                Move(e);
                break;
            case PointerEvent::Action::Up:
                Up(e);
                break;
        }
    }
}

bool EventSystem::ReachesForeground(const PointerEvent& e) const {
    const GameObject* hit = RaycastUi(world(), e.position);
    return hit && world().Runs(*hit);
}

PointerHandler* EventSystem::Live(const Press& press) const {
    Component* handler = press.handler.get();
    if (!handler || !handler->enabled()) return nullptr;
    const GameObject& o = handler->gameObject();
    if (o.destroyed() || !o.activeInHierarchy()) return nullptr;
    return dynamic_cast<PointerHandler*>(handler);
}

void EventSystem::Down(const PointerEvent& e) {
    // A Down for a pointer still held means its Up was lost: end that press first.
    if (presses_.contains(e.id)) Up(e);
    GameObject* hit = RaycastUi(world(), e.position);
    if (!hit) return;
    Component* handler = NearestHandler(hit);
    const Press press{handler, e.position};
    // Stored even when no handler was found, so IsTaken still reports the pointer as held by the
    // UI.
    presses_[e.id] = press;
    if (PointerHandler* h = Live(press)) h->OnPointerDown({e.id, e.position, e.position});
}

void EventSystem::Move(const PointerEvent& e) {
    const auto it = presses_.find(e.id);
    if (it == presses_.end()) return;
    if (PointerHandler* h = Live(it->second))
        h->OnDrag({e.id, e.position, it->second.pressPosition});
}

void EventSystem::Up(const PointerEvent& e) {
    const auto it = presses_.find(e.id);
    if (it == presses_.end()) return;
    const Press press = it->second;
    // Erased before the callbacks, so IsTaken is already false inside them.
    presses_.erase(it);
    PointerHandler* h = Live(press);
    if (!h) return;
    const PointerData data{e.id, e.position, press.pressPosition};
    h->OnPointerUp(data);
    GameObject* hit = RaycastUi(world(), e.position);
    // OnPointerUp may have disabled or destroyed the handler, so Live runs again before h is used
    // for the click.
    if (hit && NearestHandler(hit) == press.handler.get() && Live(press)) h->OnPointerClick(data);
}

}  // namespace engine
