/*
 * Forwards each building call to the SequenceCore behind the handle and returns the handle itself,
 * so calls can be chained. On a handle without a core the calls do nothing.
 */
#include "engine/Sequence.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

// Gives null when the handle holds no core, so callers test the result before use.
SequenceCore* Sequence::sequence() const {
    // Only the sequence constructor fills the handle, so the cast is safe.
    return static_cast<SequenceCore*>(core().get());
}

Sequence& Sequence::Append(const Tween& tween) {
    // The result is dropped because the core has already logged a refusal; the chain goes on with
    // the sequence unchanged.
    if (SequenceCore* s = sequence()) (void)s->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* s = sequence()) (void)s->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (SequenceCore* s = sequence()) (void)s->Insert(atSeconds, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = sequence()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (SequenceCore* s = sequence()) s->AppendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (SequenceCore* s = sequence()) s->InsertCallback(atSeconds, std::move(fn));
    return *this;
}

}  // namespace engine
