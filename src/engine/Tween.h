#pragma once
// A handle to a tween made by the TweenManager (world.tweens()). Copies share one tween and
// the manager keeps it alive while it plays, so a handle never dangles: an empty handle, or
// one whose tween finished or was killed, ignores every call.
//
//   world.tweens().To(getter, setter, 2.f, 0.5f).SetEase(Ease::OutBack).OnComplete(done);
//
// Settings are read at the tween's first step (step 8 of the frame it is made in, which
// counts that frame's whole step); set them in the same frame. Defaults: ease OutQuad, no delay,
// one loop, game time. Inside a sequence, the sequence decides play, pause and update mode.
#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/TweenCore.h"

namespace engine {

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    /// Seconds before it starts; the start value is read when the delay is over.
    Tween& SetDelay(float seconds);
    /// realTime: advances by the real step (menus at time scale 0); else by the game step.
    Tween& SetUpdate(bool realTime);
    /// loops: -1 = endless, counts below 1 play once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The object the tween animates; World::Destroy of a GameObject target kills it.
    Tween& SetTarget(const void* target);
    /// The end value becomes an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// Plays from the given end value back to the current one (snapped before the frame is
    /// drawn, even during a delay).
    Tween& From();
    /// Replaces the completion callback: runs once, in step 8 when the last loop ends, or
    /// at once on Kill(true). It may make or kill tweens.
    Tween& OnComplete(std::function<void()> fn);
    /// Replaces the callback run after every step that showed a new value.
    Tween& OnUpdate(std::function<void()> fn);
    Tween& Pause();
    Tween& Play();

    /// Stops it for good; with complete it first jumps to the end and runs OnComplete.
    void Kill(bool complete = false);
    /// Playing, paused or waiting out its delay; false once finished or killed.
    [[nodiscard]] bool IsActive() const;
    /// Active and not paused.
    [[nodiscard]] bool IsPlaying() const;
    /// Seconds of one loop, or of all loops and the delay (infinite when endless).
    [[nodiscard]] float Duration(bool includeLoopsAndDelay = true) const;
    /// Seconds played so far, delay included.
    [[nodiscard]] float Elapsed() const;
    [[nodiscard]] const void* target() const;
    [[nodiscard]] bool empty() const { return !core_; }
    [[nodiscard]] const std::shared_ptr<TweenCore>& core() const { return core_; }
    [[nodiscard]] bool operator==(const Tween& other) const { return core_ == other.core_; }

  private:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
