/*
 * Runs coroutines and delayed calls against the frame clock. Start runs a routine at once up to
 * its first suspension, RegisterWait records what a routine waits for, and ResumeTimed or
 * ResumeEndOfFrame continue it when that is over. Stopping destroys the coroutine and cancelling
 * sets a flag, but the entries stay in their lists until Compact erases them, so indexes hold
 * while the resume loops run code that starts or stops others.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Assert.h"
#include "engine/FrameClock.h"

namespace engine {

Scheduler::~Scheduler() {
    for (auto& s : routines_)
        if (s->root) s->root.destroy();
}

// The entry joins the list before the first Resume, so the routine can be found and stopped from
// inside its own first step. If it finishes in that step, the returned id is one that IsRunning
// reports as false.
RoutineHandle Scheduler::Start(const void* owner, std::uint64_t ownerObject, Routine routine,
                               std::string_view name,
                               std::optional<std::weak_ptr<const void>> ownerLife) {
    if (!routine.valid()) return {};
    auto owned = std::make_unique<RoutineState>();
    RoutineState& state = *owned;
    state.id = nextId_++;
    state.owner = owner;
    state.ownerObject = ownerObject;
    // An empty weak_ptr also counts as expired, so the flag is needed to tell "no lifetime given"
    // from "owner gone".
    if (ownerLife) {
        state.ownerLife = std::move(*ownerLife);
        state.ownerLifeKnown = true;
    }
    state.name = std::string(name);
    state.root = routine.Release();
    state.root.promise().state = &state;
    state.leaf = state.root;
    state.scheduler = this;
    routines_.push_back(std::move(owned));
    Resume(state);
    return {state.id};
}

void Scheduler::Resume(RoutineState& state) {
    Expect(!state.ownerLifeKnown || !state.ownerLife.expired(),
           "a routine resumed after its owner was destroyed");
    // The old wait is cleared before resuming, because a wait registered during resume() would be
    // wiped if this came after it.
    state.wait = WaitKind::None;
    state.predicate = nullptr;
    state.running = true;
    state.leaf.resume();
    state.running = false;
    // Carries out a stop that Kill had to put off while the routine was running.
    if (state.finished || state.stopRequested) Kill(state);
}

void Scheduler::Kill(RoutineState& state) {
    // A coroutine must not be destroyed while it executes, so a routine that stops itself is only
    // flagged here and Resume destroys it once control returns.
    if (state.running) {
        state.stopRequested = true;
        return;
    }
    if (state.root) state.root.destroy();
    state.root = {};
    state.leaf = {};
    state.finished = true;
}

void Scheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& s : routines_)
        if (s->id == handle.id && s->root) Kill(*s);
}

void Scheduler::Stop(const void* owner, std::string_view name) {
    for (auto& s : routines_)
        if (s->owner == owner && s->root && s->name == name) Kill(*s);
}

void Scheduler::StopAll(const void* owner) {
    for (auto& s : routines_)
        if (s->owner == owner && s->root) Kill(*s);
}

void Scheduler::StopAllOfObject(std::uint64_t objectId) {
    for (auto& s : routines_)
        if (s->ownerObject == objectId && s->root) Kill(*s);
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& s) {
        // A routine that stopped itself counts as not running at once, though its coroutine still
        // exists until it gives up control.
        return s->id == handle.id && s->root && !s->stopRequested;
    });
}

bool Scheduler::IsRunning(const void* owner, std::string_view name) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& s) {
        return s->owner == owner && s->name == name && s->root && !s->stopRequested;
    });
}

std::size_t Scheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(),
                      [](const auto& s) { return s->root && !s->stopRequested; }));
}

void Scheduler::RegisterWait(RoutineState& state, WaitKind kind, float seconds,
                             std::function<bool()> predicate) {
    state.wait = kind;
    state.waitFrame = clock_->frameCount;
    state.waitPass = endOfFramePass_;
    // RealSeconds counts on realtime, the other kinds on time. A GameSeconds wait of 2 registered
    // at time 10 is over when time reaches 12.
    const double base = kind == WaitKind::RealSeconds ? clock_->realtime : clock_->time;
    state.until = base + static_cast<double>(seconds);
    state.predicate = std::move(predicate);
}

bool Scheduler::IsDue(const RoutineState& s) const {
    // Nothing comes due in the frame that registered it, so even a wait of 0 seconds lasts until a
    // later frame.
    if (clock_->frameCount <= s.waitFrame) return false;
    switch (s.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return clock_->time >= s.until;
        case WaitKind::RealSeconds:
            return clock_->realtime >= s.until;
        case WaitKind::Until:
            return s.predicate && s.predicate();
        case WaitKind::EndOfFrame:
        case WaitKind::None:
            return false;
    }
    return false;
}

void Scheduler::ResumeTimed() {
    // The count is fixed first: a routine started during the loop has already had its first step
    // from Start and must wait for a later call. The list holds pointers, so the reference stays
    // valid when the vector grows.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& s = *routines_[i];
        if (s.root && !s.running && !s.stopRequested && IsDue(s)) Resume(s);
    }
    const std::size_t invokeCount = invokes_.size();
    for (std::size_t i = 0; i < invokeCount; ++i) {
        Invocation& inv = *invokes_[i];
        if (inv.cancelled || clock_->frameCount <= inv.frame || clock_->time < inv.due) continue;
        // The entry is updated before its function runs, so a one-off call no longer shows in
        // IsInvoking from inside itself. Repeats advance from the old due time, not from now, and
        // run at most once per pass: with due 1.0, interval 0.5 and time 2.2, one call runs and
        // due becomes 1.5, so the next frame calls again.
        if (inv.interval > 0.f)
            inv.due += static_cast<double>(inv.interval);
        else
            inv.cancelled = true;
        inv.fn();
    }
}

void Scheduler::ResumeEndOfFrame() {
    // Raising the number first keeps a routine that waits again from resuming twice in one pass.
    // During pass 5 a new wait records 6, which fails the test against 5 and is left for the next
    // pass.
    const std::uint64_t pass = endOfFramePass_++;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& s = *routines_[i];
        if (s.root && !s.running && !s.stopRequested && s.wait == WaitKind::EndOfFrame &&
            s.waitPass <= pass)
            Resume(s);
    }
}

void Scheduler::Compact() {
    // Erasing frees entries and shifts indexes, so this must not be called from inside either
    // resume loop.
    std::erase_if(routines_, [](const auto& s) { return !s->root && !s->running; });
    std::erase_if(invokes_, [](const auto& inv) { return inv->cancelled; });
}

void Scheduler::Invoke(const void* owner, std::uint64_t ownerObject, std::string_view name,
                       std::function<void()> fn, float delay, float interval) {
    auto inv = std::make_unique<Invocation>();
    inv->owner = owner;
    inv->ownerObject = ownerObject;
    inv->name = std::string(name);
    inv->fn = std::move(fn);
    inv->due = clock_->time + static_cast<double>(std::max(delay, 0.f));
    inv->interval = interval;
    inv->frame = clock_->frameCount;
    invokes_.push_back(std::move(inv));
}

void Scheduler::CancelInvoke(const void* owner) {
    for (auto& inv : invokes_)
        if (inv->owner == owner) inv->cancelled = true;
}

void Scheduler::CancelInvoke(const void* owner, std::string_view name) {
    for (auto& inv : invokes_)
        if (inv->owner == owner && inv->name == name) inv->cancelled = true;
}

void Scheduler::CancelInvokesOfObject(std::uint64_t objectId) {
    for (auto& inv : invokes_)
        if (inv->ownerObject == objectId) inv->cancelled = true;
}

bool Scheduler::IsInvoking(const void* owner, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& inv) {
        return !inv->cancelled && inv->owner == owner && inv->name == name;
    });
}

}  // namespace engine
