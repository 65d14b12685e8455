/*
 * Moves a light ball along a curved path to the EXP bar and destroys it on arrival. Each Update
 * first checks for an interruption, then either flies or, with no bar, fades in place; both
 * branches advance the same elapsed_ clock. Flying records every position in path_, and the ghosts
 * are placed by reading that history at earlier times.
 */
#include "core/fx/LightBallFlight.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/UpdateExp.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"

namespace core {

namespace {
constexpr float kMinStep = 1e-5f;  // world units: shorter moves keep the old heading
constexpr float kDegreesPerRadian = 180.f / engine::kPi;
}  // namespace

void LightBallFlight::Awake() {
    start_ = transform().position();
    // Seeds the history, since PositionAt reads path_.front() and PlaceGhosts runs below before
    // any flight step.
    path_.push_back({0.f, start_});
    gameObject().GetComponentsInChildren(sprites_, true);
    // Same index as sprites_, so Fade can scale each sprite's own starting alpha.
    for (const engine::SpriteRenderer* s : sprites_) baseAlpha_.push_back(s->color.a);
    PlaceGhosts();
}

void LightBallFlight::Update() {
    if (Interrupted()) {
        world().Destroy(gameObject());
        return;
    }
    if (!UpdateExp::Instance) {
        Fade();
        return;
    }
    Fly();
}

engine::Vec2 LightBallFlight::ArcPoint(engine::Vec2 start, engine::Vec2 target, float arcShare,
                                       float t) {
    const engine::Vec2 chord = target - start;
    const float length = chord.Length();
    engine::Vec2 side{-chord.y, chord.x};
    side = side.Normalized();
    // Bulge out on the side the ball starts from, away from the anchor.
    const float away = start.x - target.x;
    if ((away >= 0.f) != (side.x >= 0.f)) side = -side;
    // A quadratic Bezier curve reaches half its control point's offset: from (0, 0) to (0, 10)
    // with share 0.35 the control is (3.5, 5) and the midpoint (1.75, 5).
    const engine::Vec2 control = (start + target) * 0.5f + side * (arcShare * length);
    const float u = 1.f - t;
    return start * (u * u) + control * (2.f * u * t) + target * (t * t);
}

bool LightBallFlight::Interrupted() const {
    // A missing controller counts as no interruption.
    const bool popup = PopupState::Instance && PopupState::Instance->isPopupShow;
    const bool levelUp = GameManager::Instance && GameManager::Instance->isLevelUp;
    return popup || levelUp;
}

void LightBallFlight::Fly() {
    elapsed_ += world().deltaTime();
    const float t = flightSeconds > 0.f ? engine::Clamp01(elapsed_ / flightSeconds) : 1.f;
    // Read anew each frame, so the arc still ends on the anchor if the bar or camera moves.
    const engine::Vec2 target = UpdateExp::Instance->pos;
    const engine::Vec2 from = transform().position();
    const engine::Vec2 to =
        ArcPoint(start_, target, arcShare, engine::Evaluate(engine::Ease::InOutSine, t));
    transform().SetPosition(to);
    const engine::Vec2 step = to - from;
    // A near-zero step has no usable direction; atan2(0, 0) would snap the ball to angle 0.
    if (step.Length() > kMinStep)
        transform().SetRotation(std::atan2(step.y, step.x) * kDegreesPerRadian);
    Remember(to);
    PlaceGhosts();
    if (t >= 1.f) world().Destroy(gameObject());
}

void LightBallFlight::Fade() {
    elapsed_ += world().deltaTime();
    const float alpha = fadeSeconds > 0.f ? engine::Clamp01(1.f - elapsed_ / fadeSeconds) : 0.f;
    for (std::size_t i = 0; i < sprites_.size(); ++i) sprites_[i]->color.a = baseAlpha_[i] * alpha;
    if (alpha <= 0.f) world().Destroy(gameObject());
}

void LightBallFlight::Remember(engine::Vec2 position) {
    // Old samples go only while the second one is also past the window, leaving one at or before
    // the cutoff to interpolate from. Three ghosts at 0.035 seconds keep 0.14 seconds.
    path_.push_back({elapsed_, position});
    // Keep just enough history for the oldest ghost.
    const float keep = ghostSpacing * static_cast<float>(ghosts.size() + 1);
    while (path_.size() > 2 && path_[1].time < elapsed_ - keep) path_.pop_front();
}

engine::Vec2 LightBallFlight::PositionAt(float time) const {
    // Times before the first sample, negative ones included, give its position, so ghosts wait at
    // the start until their delay has passed.
    if (time <= path_.front().time) return path_.front().position;
    for (std::size_t i = 1; i < path_.size(); ++i) {
        const Sample& b = path_[i];
        if (time > b.time) continue;
        const Sample& a = path_[i - 1];
        const float span = b.time - a.time;
        return span > 0.f ? engine::Lerp(a.position, b.position, (time - a.time) / span)
                          : b.position;
    }
    return path_.back().position;
}

void LightBallFlight::PlaceGhosts() {
    for (std::size_t i = 0; i < ghosts.size(); ++i) {
        const float age = ghostSpacing * static_cast<float>(i + 1);
        ghosts[i]->transform().SetPosition(PositionAt(elapsed_ - age));
    }
}

}  // namespace core
