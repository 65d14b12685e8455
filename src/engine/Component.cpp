/*
 * Forwards a component's requests to its owner object and, through the owner's world, to the
 * scheduler, so the component keeps no list of its own routines or delayed calls. Everything is
 * reached through owner_, which is null until GameObject::Attach sets it, so a component's
 * constructor must not call these methods. Work is registered under the component's address, and
 * later looked up by that address, by name or by handle.
 */
#include "engine/Component.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}
World& Component::world() const {
    return owner_->world();
}
std::weak_ptr<const void> Component::life() const {
    return owner_->life();
}

void Component::SetEnabled(bool enabled) {
    owner_->world().ChangeEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    // A destroyed object stays in the world until the end of the frame, so its flag is tested
    // besides the active state.
    return enabled_ && !owner_->destroyed() && owner_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string_view name) {
    if (owner_->destroyed() || !owner_->activeInHierarchy()) {
        log::Warning("Runtime: routine '" + std::string(name) + "' not started: object '" +
                     owner_->name() + "' is " + (owner_->destroyed() ? "destroyed" : "inactive"));
        return {};
    }
    // The owner's life handle goes along with the routine, and it expires when the object is
    // destroyed.
    return world().scheduler().Start(this, owner_->id(), std::move(routine), name, life());
}

void Component::StopCoroutine(RoutineHandle handle) {
    world().scheduler().Stop(handle);
}
void Component::StopCoroutine(std::string_view name) {
    world().scheduler().Stop(this, name);
}
void Component::StopAllCoroutines() {
    world().scheduler().StopAll(this);
}
bool Component::IsRunning(RoutineHandle handle) const {
    return world().scheduler().IsRunning(handle);
}
bool Component::IsCoroutineRunning(std::string_view name) const {
    return world().scheduler().IsRunning(this, name);
}

// Unlike StartCoroutine, this accepts an inactive object and refuses only a destroyed one, without
// a warning.
void Component::Invoke(std::string_view name, std::function<void()> fn, float delaySeconds) {
    if (owner_->destroyed()) return;
    world().scheduler().Invoke(this, owner_->id(), name, std::move(fn), delaySeconds, 0.f);
}

void Component::InvokeRepeating(std::string_view name, std::function<void()> fn, float delaySeconds,
                                float intervalSeconds) {
    if (owner_->destroyed()) return;
    // An interval of 0 is what Invoke passes for a single call, so it cannot stand for a repeating
    // one.
    if (intervalSeconds <= 0.f) {
        log::Error("Runtime: repeating call '" + std::string(name) +
                   "' needs an interval above 0 s");
        return;
    }
    world().scheduler().Invoke(this, owner_->id(), name, std::move(fn), delaySeconds,
                               intervalSeconds);
}

void Component::CancelInvoke() {
    world().scheduler().CancelInvoke(this);
}
void Component::CancelInvoke(std::string_view name) {
    world().scheduler().CancelInvoke(this, name);
}
bool Component::IsInvoking(std::string_view name) const {
    return world().scheduler().IsInvoking(this, name);
}

}  // namespace engine
