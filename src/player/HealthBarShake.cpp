#include "player/HealthBarShake.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"

namespace player {

namespace {}  // namespace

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

}  // namespace player
