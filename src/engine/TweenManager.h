#pragma once
// Runs tweens: game-time tweens advance by the game step, real-time ones by the real
// step, at step 8 of the frame. The tweening library (Tween.h) builds on this.
#include <memory>
#include <vector>

namespace engine {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    void Advance(float gameStep, float realStep);
    /// Kills every tween whose target is this object (called when the object goes).
    void KillTarget(const void* target);
};

}  // namespace engine
