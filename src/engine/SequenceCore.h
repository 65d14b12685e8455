#pragma once
// A tween that plays child tweens and callbacks on one timeline of its own, with its own
// ease (default Linear), loops, update mode and completion. Children keep their own ease,
// delay and loops (endless children play once). Build it before its first step.
#include <functional>
#include <memory>
#include <vector>

#include "engine/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
  public:
    SequenceCore();

    /// Each returns false (and logs why) when the tween cannot join: it is empty, already
    /// playing, finished, in a sequence, or would contain this sequence.
    [[nodiscard]] bool Insert(float atSeconds, const std::shared_ptr<TweenCore>& tween);
    [[nodiscard]] bool Append(const std::shared_ptr<TweenCore>& tween);
    /// Starts with the previous Append/Join/Insert (at 0 when there is none).
    [[nodiscard]] bool Join(const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(float seconds);
    void InsertCallback(float atSeconds, std::function<void()> fn);
    void AppendCallback(std::function<void()> fn);

    void Deactivate() override;
    void KillNested(const void* target) override;

  private:
    struct Entry {
        float at = 0.f;  // seconds from the sequence's start
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;  // set instead of tween
    };
    void Prepare() override;
    void Apply(float easedProgress) override;
    void OnRestartLoop() override;
    void Rewind() override;
    void RewindChildren();
    void PlayEntry(std::size_t index, float prev, float time);
    [[nodiscard]] bool CanAdd(const std::shared_ptr<TweenCore>& tween) const;
    void Extend(float end);

    std::vector<Entry> entries_;
    float end_ = 0.f;
    float lastStart_ = 0.f;
    float cursor_;  // timeline position last shown
};

}  // namespace engine
