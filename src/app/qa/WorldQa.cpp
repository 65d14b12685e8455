/*
 * Publishes the live enemies and the spawner's running routines as QA state fields, through
 * callbacks that read the game afresh at each call, and declares the journal that EffectJournal
 * fills.
 */
#include "app/qa/WorldQa.h"

#include <nlohmann/json.hpp>

#include "app/scene/EffectJournal.h"
#include "engine/GameObject.h"
#include "engine/QaHooks.h"
#include "engine/World.h"
#include "world/EnemyController.h"
#include "world/EnemyMovement.h"
#include "world/EnemySpawner.h"

namespace app {

using nlohmann::json;

namespace {
const void* const kOwner = &kOwner;  // these hooks live as long as the protocol

json EnemiesJson(const engine::World& world) {
    json list = json::array();
    for (const auto& o : world.objects()) {
        // The object list can still hold destroyed and inactive objects, so both are skipped
        // before the tag is checked.
        if (o->destroyed() || !o->activeInHierarchy() || !o->CompareTag("Enemy")) continue;
        const auto* controller = o->GetComponent<world::EnemyController>();
        const auto* movement = o->GetComponent<world::EnemyMovement>();
        const engine::Vec2 p = o->transform().position();
        json direction = nullptr;
        // rightSide tells which half the enemy came from, so true gives "left", the way it
        // travels; one that is not moving keeps null.
        if (movement && movement->isMoving) direction = movement->rightSide ? "left" : "right";
        list.push_back({{"level", controller ? controller->EnemyLevel : -1},
                        {"position", {p.x, p.y}},
                        {"direction", direction}});
    }
    return list;
}

json Running(const world::EnemySpawner& spawner, const std::vector<std::string>& names) {
    json list = json::array();
    for (const std::string& name : names)
        if (spawner.IsCoroutineRunning(name)) list.push_back(name);
    return list;
}

json SpawnerJson() {
    const world::EnemySpawner* s = world::EnemySpawner::Instance;
    // Reports null without a spawner, also when Instance still points at one already destroyed.
    if (!s || s->gameObject().destroyed()) return nullptr;
    return {{"isEventSpawn", s->isEventSpawn},
            {"warningShown", s->PopupWarning && s->PopupWarning->activeInHierarchy()},
            {"bands", Running(*s, s->BandNames())},
            {"events", Running(*s, s->EventNames())},
            {"bursts", Running(*s, s->BurstNames())}};
}
}  // namespace

void RegisterWorldQa(engine::QaHooks& hooks, engine::World& world) {
    hooks.DeclareJournal(kEffectsJournal);
    // The lambda holds a reference, so the world must outlive this hook; the spawner is looked up
    // at each call instead.
    hooks.AddStateField("enemies", kOwner, [&world] { return EnemiesJson(world); });
    hooks.AddStateField("spawner", kOwner, [] { return SpawnerJson(); });
}

}  // namespace app
