#pragma once
// A handle to a sequence made by TweenManager::CreateSequence(): child tweens and callbacks
// on one timeline. Add children right after making them (before they play), with their
// delay and loops already set; a child is then played only by the sequence. The Tween
// settings apply to the whole sequence (its ease, default Linear, maps the whole timeline).
//
//   Sequence s = world.tweens().CreateSequence();
//   s.Append(DOScale(t, 1.2f, 0.1f)).Append(DOScale(t, 1.f, 0.1f)).AppendCallback(done);
#include <functional>
#include <memory>

#include "engine/SequenceCore.h"
#include "engine/Tween.h"

namespace engine {

class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core);

    /// After everything added so far. A tween that cannot join is logged and left alone.
    Sequence& Append(const Tween& tween);
    /// Together with the previous Append, Join or Insert.
    Sequence& Join(const Tween& tween);
    /// At a time in seconds from the sequence's start.
    Sequence& Insert(float atSeconds, const Tween& tween);
    /// A pause at the end.
    Sequence& AppendInterval(float seconds);
    /// A call at the end of what was added so far.
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

  private:
    [[nodiscard]] SequenceCore* sequence() const;
};

}  // namespace engine
