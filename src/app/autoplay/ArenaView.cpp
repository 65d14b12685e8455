/*
 * Turns the live world into a plain snapshot the bot can reason about. The camera's view is read
 * first, then the player, then the enemies and items, which are kept only if their boxes reach
 * into that view. Colliders become half extents and per-step movement becomes a velocity per
 * second. The bodies hold raw pointers to their objects, so a snapshot is meant for the moment it
 * was taken.
 */
#include "app/autoplay/ArenaView.h"

#include <cmath>

#include "core/GetEnemyStats.h"
#include "core/Records.h"
#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "player/PlayerManager.h"
#include "player/PlayerMovement.h"
#include "player/ScreenBorder.h"
#include "world/EnemyMovement.h"
#include "world/ItemMovement.h"

namespace app::autoplay {

namespace {
constexpr float kItemSpeed = 0.3f;  // an item's drift per frame step, as the items move

engine::Vec2 Abs(engine::Vec2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}

engine::Vec2 BoxHalf(const engine::GameObject& o) {
    const auto* box = o.GetComponent<engine::BoxCollider2D>();
    if (!box) return {};
    // A mirrored object has a negative scale, and Abs keeps its extents positive.
    return Abs(box->size.Scaled(o.transform().lossyScale())) * 0.5f;
}

engine::Vec2 CircleHalf(const engine::GameObject& o) {
    const auto* circle = o.GetComponent<engine::CircleCollider2D>();
    if (!circle) return {};
    // Only the x scale counts, so the circle is assumed to be scaled evenly.
    const float r = circle->radius * std::abs(o.transform().lossyScale().x);
    return {r, r};
}

/// Movement steps are taken once per physics step.
float PerSecond(float perStep) {
    // Dividing by the length of a step gives units per second: 0.1 per step at 0.02 s a step would
    // be 5.
    return perStep / engine::FrameClock::kFixedStep;
}

// An enemy that isn't moving keeps the default velocity. One with rightSide set heads left, hence
// the negative sign.
Body EnemyBody(const engine::GameObject& o, const core::GetEnemyStats& stats) {
    Body b;
    b.object = &o;
    b.position = o.transform().position();
    b.half = BoxHalf(o);
    b.level = stats.EnemyStats().Level;
    b.exp = stats.EnemyStats().Exp;
    if (const auto* m = o.GetComponent<world::EnemyMovement>(); m && m->isMoving)
        b.velocity = {PerSecond(m->moveSpeed * m->time) * (m->rightSide ? -1.f : 1.f), 0.f};
    return b;
}

Body ItemBody(const engine::GameObject& o, const world::ItemMovement& m) {
    Body b;
    b.object = &o;
    b.position = o.transform().position();
    b.half = CircleHalf(o);
    b.velocity = {PerSecond(kItemSpeed * m.time) * (m.rightSide ? -1.f : 1.f), 0.f};
    return b;
}

void LookAtPlayer(const engine::World& world, const core::PlayerStatsSO& stats, ArenaView& view) {
    const player::PlayerManager* pm = player::PlayerManager::Instance;
    // Leaves the view's playerPresent false and its player fields at their defaults.
    if (!pm || pm->gameObject().destroyed() || !pm->gameObject().activeInHierarchy()) return;
    const engine::GameObject& o = pm->gameObject();
    view.playerPresent = true;
    view.player.object = &o;
    view.player.position = o.transform().position();
    view.player.half = BoxHalf(o);
    view.player.level = stats.playerLevel;
    view.health = stats.health;
    view.giant = !pm->isPlaying;
    view.untouchable = pm->boxCollider && !pm->boxCollider->isActiveAndEnabled();
    if (const auto* move = o.GetComponent<player::PlayerMovement>()) {
        // Rescales the speed from the movement's own frame time to the real one: playerSpeed 5
        // with a frameTime of 0.02 in a 0.01 s frame gives 10. When no time has passed, frameTime
        // stands in and the result is playerSpeed itself; if that is zero too, the speed is 0,
        // which avoids dividing by it.
        const float frame = world.unscaledDeltaTime() > 0.f ? world.unscaledDeltaTime()
                                                              : move->frameTime();
        view.playerSpeed = frame > 0.f ? move->playerSpeed * move->frameTime() / frame : 0.f;
    }
    if (const auto* border = o.GetComponent<player::ScreenBorder>())
        view.bottomMargin = border->bottomMargin();
}
}  // namespace

// Compares centre distances per axis. With a view half-width of 5 and a body half-width of 1, a
// body 5.5 away is still partly visible, while one exactly 6 away only touches the edge and
// doesn't count.
bool OnScreen(const ArenaView& view, const Body& body) {
    const engine::Vec2 d = Abs(body.position - view.viewCentre);
    return d.x < view.viewHalf.x + body.half.x && d.y < view.viewHalf.y + body.half.y;
}

ArenaView LookAtArena(const engine::World& world, const core::PlayerStatsSO& stats) {
    ArenaView view;
    // Has to come before the loop, because OnScreen measures against these two values.
    if (const engine::Camera* camera = engine::Camera::main) {
        view.viewCentre = camera->transform().position();
        view.viewHalf = camera->halfExtents();
    }
    LookAtPlayer(world, stats, view);
    for (const auto& o : world.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        Body body;
        // Both the component and the tag are needed. An object that fails this can still be taken
        // as an item below.
        if (const auto* enemy = o->GetComponent<core::GetEnemyStats>(); enemy && o->CompareTag("Enemy")) {
            body = EnemyBody(*o, *enemy);
            if (OnScreen(view, body)) view.enemies.push_back(body);
        } else if (const auto* item = o->GetComponent<world::ItemMovement>()) {
            body = ItemBody(*o, *item);
            if (OnScreen(view, body)) view.items.push_back(body);
        }
    }
    return view;
}

}  // namespace app::autoplay
