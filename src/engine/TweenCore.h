#pragma once
// The shared state behind a Tween handle: its clock (delay, loops), easing and callbacks.
// ValueTween applies the eased progress to a value, SequenceCore to child tweens. Game code
// uses the Tween and Sequence handles; this is the part the TweenManager runs.
#include <functional>
#include <memory>

#include "engine/Ease.h"

namespace engine {

enum class LoopType {
    Restart,  // every loop plays from the start value to the end value
    Yoyo,     // odd loops play forward, even loops back
};

/// How a tween plays; set before its first step (after that, changes apply from the next one).
struct TweenSettings {
    float delay = 0.f;  // seconds before the start value is read and playing begins
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1 = endless; other counts below 1 play once
    LoopType loopType = LoopType::Restart;
    bool realTime = false;         // true: advances by the real step, even at time scale 0
    bool relative = false;         // the end value is an offset from the start value
    bool from = false;             // plays from the end value to the current value
    const void* target = nullptr;  // KillTarget/Kill(target) find the tween by this
};

class SequenceCore;

class TweenCore {
  public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    TweenSettings settings;

    [[nodiscard]] bool active() const { return active_; }
    [[nodiscard]] bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    /// True once the delay is over and the start value was read.
    [[nodiscard]] bool started() const { return started_; }
    /// True when it belongs to a sequence (the sequence plays it, not the manager).
    [[nodiscard]] bool nested() const { return parent_ != nullptr; }
    [[nodiscard]] const SequenceCore* parent() const { return parent_; }
    [[nodiscard]] float duration() const { return duration_; }
    /// Seconds played so far, delay included.
    [[nodiscard]] float elapsed() const { return elapsed_; }
    [[nodiscard]] bool Endless() const;
    /// Runs once when the last loop ends (or on Kill(true)); in a sequence, at every pass.
    void SetOnComplete(std::function<void()> fn);
    /// Runs after every step that showed a new value.
    void SetOnUpdate(std::function<void()> fn);
    /// Delay plus every loop, in seconds; infinite when endless.
    [[nodiscard]] float Span() const;

    /// Manager step: moves the play head by dt seconds; completes and deactivates at the end.
    void Step(float dt);
    /// Stops playing; with complete, jumps to the end value first and runs OnComplete.
    void Kill(bool complete);
    /// Deactivates this tween and whatever it contains without any callback.
    virtual void Deactivate();
    /// Stops every tween inside with that target (sequences); the default holds none.
    virtual void KillNested(const void* target);

  protected:
    void SetDuration(float seconds);
    /// Play head back to 0 without showing anything.
    void ResetClock();
    /// Called once, at the first step, before any delay (From tweens snap here).
    virtual void Prepare() {}
    /// Called when the delay is over: reads the start value.
    virtual void Begin() {}
    /// Shows the value for eased progress (0 = start, 1 = end; may overshoot).
    virtual void Apply(float easedProgress) = 0;
    /// Called when a Restart loop jumps back to the start.
    virtual void OnRestartLoop() {}
    /// Back to the start of the first loop (a sequence restarting its own loop).
    virtual void Rewind();

  private:
    friend class SequenceCore;
    /// Moves the play head to pos (seconds, delay included); true when it reached the end
    /// for the first time.
    [[nodiscard]] bool Goto(float pos);
    void RenderLoop(int loop, float fraction, bool notify);
    void CrossLoopEnds(int fromLoop, int toLoop);
    [[nodiscard]] int LoopCount() const;
    [[nodiscard]] int LoopAt(float localSeconds) const;
    void JumpToEnd();
    void WrapEndless();
    void FireComplete();
    void FireUpdate();
    /// Runs a callback that may replace itself or kill this tween while it runs.
    void Fire(std::function<void()>& slot);
    void EnsurePrepared();

    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    unsigned callbackEdits_ = 0;  // tells Fire that a callback replaced one
    SequenceCore* parent_ = nullptr;
    float duration_ = 0.f;
    float elapsed_ = 0.f;
    bool active_ = true;
    bool paused_ = false;
    bool fresh_ = true;  // not stepped yet
    bool prepared_ = false;
    bool started_ = false;
    bool reachedEnd_ = false;
};

}  // namespace engine
