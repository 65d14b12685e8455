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
    FindSprites();
}

void DinoShake::ShakeDinoPos() {
    shake_.Kill(true);
    shake_ = platform::DOShakePosition(transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                       kShakeRandomness, kFadeOut);
}

void DinoShake::Flicker(int count) {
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

void DinoShake::SetAlpha(float alpha) {
    FindSprites();
    for (engine::SpriteRenderer* sprite : sprites_) sprite->color.a = alpha;
}

void DinoShake::FindSprites() {
    // Flicker may come before this object's own start (a revive in the same frame); the
    // glow below the picture must not stay lit while the dinosaur is hidden.
    if (found_) return;
    gameObject().GetComponentsInChildren(sprites_, true);
    found_ = true;
}

}  // namespace player
