/*
 * Plays the position shake as a single tween held in shake_, so a repeated call replaces the
 * running shake instead of adding to it.
 */
#include "player/DinoShake.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/packages/Tweening.h"

namespace player {

namespace {
constexpr bool kFadeOut = true;
}  // namespace

void DinoShake::ShakeDinoPos() {
    shake_.Kill(true);
    shake_ = platform::DOShakePosition(transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                       kShakeRandomness, kFadeOut);
}

}  // namespace player
