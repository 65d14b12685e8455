#include "player/SpriteFlicker.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace player {

namespace {
constexpr float kHidden = 0.f;
constexpr float kShown = 1.f;
constexpr float kNextFrame = 0.f;  // a delayed call without delay runs on the next frame
}  // namespace

void SpriteFlicker::Start() {
    FindSprites();
}

void SpriteFlicker::Flicker(int count) {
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

void SpriteFlicker::SetAlpha(float alpha) {
    FindSprites();
    for (engine::SpriteRenderer* sprite : sprites_) sprite->color.a = alpha;
}

void SpriteFlicker::FindSprites() {
    // A flicker may come before this object's own start (a revive in the same frame), and
    // children (the glow, hidden pips) must not stay lit or faded.
    if (found_) return;
    gameObject().GetComponentsInChildren(sprites_, true);
    found_ = true;
}

}  // namespace player
