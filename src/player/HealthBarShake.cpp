#include "player/HealthBarShake.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"

namespace player {

namespace {
constexpr float kHidden = 0.f;
constexpr float kShown = 1.f;
constexpr float kNextFrame = 0.f;  // a delayed call without delay runs on the next frame
}  // namespace

void HealthBarShake::Start() {
    FindSprites();
}

void HealthBarShake::ShakeHealthBarPos() {
    shake_.Kill(true);
    // Back and forth along x, no randomness: each half swing is one shake, shrinking
    // to nothing at the end.
    const float swings = static_cast<float>(kShakeVibrato) * kShakeSeconds;
    engine::Transform* t = &transform();
    shake_ = world().tweens().Offset(
        [t] { return t->localPosition; }, [t](engine::Vec2 v) { t->localPosition = v; },
        [swings](float p) {
            return engine::Vec2{kShakeStrength * (1.f - p) * std::sin(engine::kPi * swings * p),
                                0.f};
        },
        kShakeSeconds);
    shake_.SetTarget(&gameObject());
}

void HealthBarShake::Flicker(int count) {
    if (count <= 0) return;
    SetAlpha(kHidden);
    Invoke(
        "Flicker",
        [this, count] {
            SetAlpha(kShown);
            // Seen for a frame before the next hiding, so it reads as a flicker.
            Invoke(
                "Flicker", [this, count] { Flicker(count - 1); }, kNextFrame);
        },
        kFlickerSeconds);
}

void HealthBarShake::SetAlpha(float alpha) {
    FindSprites();
    for (engine::SpriteRenderer* sprite : sprites_) sprite->color.a = alpha;
}

void HealthBarShake::FindSprites() {
    // Hidden pips are included: a pip shown again later must not stay faded.
    if (found_) return;
    gameObject().GetComponentsInChildren(sprites_, true);
    found_ = true;
}

}  // namespace player
