#pragma once
// Makes and runs the World's tweens (world.tweens()): game-time tweens advance by the game
// step, real-time ones by the real step, at step 8 of the frame; completions run there.
// Tweens may be made or killed from any callback, including a tween's own. A tween's first
// step counts that frame's whole step; one made in a callback during step 8 starts with
// the next frame.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"

namespace engine {

class TweenCore;

class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Tweens a value from what getter returns when it starts to endValue over duration
    /// seconds. An empty getter or setter is logged and gives an empty handle.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
             float duration);
    Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
             float duration);
    Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
             float duration);
    /// Shows start + offsetAt(eased progress) where start is read when it starts; with
    /// offsetAt(1) == 0 the value ends where it began (shakes, punches). Ease Linear.
    Tween Offset(std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                 std::function<Vec2(float)> offsetAt, float duration);
    Sequence CreateSequence();

    /// Step 8 of the frame (called by the World).
    void Advance(float gameStep, float realStep);
    /// Kills every tween with that target, completing them when asked; tweens with it
    /// inside a sequence are stopped without completion. Returns how many were killed.
    int Kill(const void* target, bool complete = false);
    /// Kills every tween whose target is this object (called when the object goes).
    void KillTarget(const void* target);
    void KillAll(bool complete = false);
    /// Active tweens and sequences (their children not counted).
    [[nodiscard]] std::size_t ActiveCount() const;
    [[nodiscard]] bool IsTweening(const void* target) const;

  private:
    Tween Add(std::shared_ptr<TweenCore> core);
    template <class T>
    Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                    float duration);

    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
