/*
 * Passes control between nested routines and the scheduler: a wait parks the innermost frame as
 * leaf, a child runs in its parent's place, and its end resumes the parent.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    state->leaf = h;
    state->scheduler->RegisterWait(*state, kind, seconds, std::move(predicate));
}

Routine::ChildAwaiter::~ChildAwaiter() {
    // The awaiter owns the child's frame, so destroying a suspended parent destroys its nested
    // children too.
    if (child) child.destroy();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) {
    child.promise().state = state;
    child.promise().continuation = parent;
    state->leaf = child;
    return child;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        p.state->leaf = p.continuation;
        return p.continuation;
    }
    // Without a continuation this is the root: it stays suspended, its frame still allocated.
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    log::Error("Runtime: a timed routine threw; stopping");
    std::terminate();
}

}  // namespace engine
