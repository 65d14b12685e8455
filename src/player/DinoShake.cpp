#include "player/DinoShake.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/Tweening.h"

namespace player {

namespace {
constexpr float kHidden = 0.f;
constexpr float kShown = 1.f;
constexpr float kNextFrame = 0.f;  // a delayed call without delay runs on the next frame
constexpr bool kFadeOut = true;
}  // namespace

void DinoShake::Start() {
    static_cast<void>(Sprite());
}

void DinoShake::ShakeDinoPos() {
    shake_.Kill(true);
    shake_ = platform::DOShakePosition(transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                       kShakeRandomness, kFadeOut);
}

void DinoShake::Flicker(int count) {
    if (count <= 0) return;
    engine::SpriteRenderer* sprite = Sprite();
    if (!sprite) return;
    sprite->color.a = kHidden;
    Invoke(
        "Flicker",
        [this, sprite, count] {
            sprite->color.a = kShown;
            // Seen for a frame before the next hiding, so it reads as a flicker.
            Invoke(
                "Flicker", [this, count] { Flicker(count - 1); }, kNextFrame);
        },
        kFlickerSeconds);
}

engine::SpriteRenderer* DinoShake::Sprite() {
    // Flicker may come before this object's own start (a revive in the same frame).
    if (!sprite_) sprite_ = gameObject().GetComponent<engine::SpriteRenderer>();
    return sprite_;
}

}  // namespace player
