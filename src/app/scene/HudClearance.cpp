/*
 * Each late update measures the screen box around the player's visible sprites and moves the alpha
 * of every guarded piece a step towards its covering value or back to 1. Fading goes through a
 * CanvasGroup, so a piece fades together with its children.
 */
#include "app/scene/HudClearance.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerManager.h"

namespace app {

namespace {

// Starts inside out, so the first point added sets both corners; until then `empty` is true.
struct Bounds {
    engine::Vec2 lo{1e9f, 1e9f};
    engine::Vec2 hi{-1e9f, -1e9f};
    [[nodiscard]] bool empty() const { return lo.x > hi.x; }
    void Add(engine::Vec2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
};

// An inactive object hides its whole subtree, while a disabled or pictureless sprite skips only
// itself.
void AddSprites(const engine::GameObject& o, const engine::Camera& camera, Bounds& box) {
    if (!o.activeSelf()) return;
    const auto* sprite = o.GetComponent<engine::SpriteRenderer>();
    if (sprite && sprite->enabled() && !sprite->picture.empty()) {
        const engine::Vec2 half = sprite->worldSize() * 0.5f;
        const engine::Vec2 at = o.transform().position();
        // The half size is made positive because a mirrored sprite may have a negative one. Two
        // opposite corners are enough: Add sorts them, even though y flips on the screen.
        box.Add(camera.WorldToScreen(at - engine::Vec2{std::abs(half.x), std::abs(half.y)}));
        box.Add(camera.WorldToScreen(at + engine::Vec2{std::abs(half.x), std::abs(half.y)}));
    }
    for (const engine::GameObject* child : o.transform().children())
        AddSprites(*child, camera, box);
}

}  // namespace

void HudClearance::Guard(engine::GameObject& piece, float coveringAlpha) {
    auto* group = piece.GetComponent<engine::CanvasGroup>();
    if (!group) group = &piece.AddComponent<engine::CanvasGroup>();
    pieces_.push_back({&piece, group, coveringAlpha});
}

// Boxes that merely share an edge do not overlap.
bool HudClearance::Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::optional<engine::Rect> HudClearance::PlayerScreenBox(const engine::World&) {
    const player::PlayerManager* player = player::PlayerManager::Instance;
    const engine::Camera* camera = engine::Camera::main;
    if (!player || !camera || !player->gameObject().activeInHierarchy()) return std::nullopt;
    Bounds box;
    AddSprites(player->gameObject(), *camera, box);
    if (box.empty()) return std::nullopt;
    return engine::Rect{box.lo.x, box.lo.y, box.hi.x - box.lo.x, box.hi.y - box.lo.y};
}

void HudClearance::LateUpdate() {
    const std::optional<engine::Rect> player = PlayerScreenBox(world());
    const float step = kFadePerSecond * world().unscaledDeltaTime();
    for (const Piece& piece : pieces_) {
        // A hidden piece keeps its alpha and resumes from there.
        if (!piece.object->activeInHierarchy()) continue;
        const bool covers =
            player && Overlap(engine::RectTransform::RectOf(*piece.object), *player);
        const float target = covers ? piece.coveringAlpha : 1.f;
        float& alpha = piece.group->alpha;
        // Clamped so it never overshoots: at 60 frames a second the step is 0.1, and 1 to 0.3
        // takes about seven frames.
        alpha = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
    }
}

}  // namespace app
