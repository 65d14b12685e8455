#pragma once
// Timed routines as C++20 coroutines. A routine is owned by a component and resumed by
// the World's scheduler:
//   co_await WaitSeconds{1.5f};     // game clock; stands still at time scale 0
//   co_await WaitRealSeconds{1.f};  // real clock
//   co_await NextFrame{};           // step 6 of the next frame
//   co_await EndOfFrame{};          // step 10 of this frame
//   co_await WaitUntil{[&]{ return done; }};  // checked at step 6 of each later frame
//   co_await OtherRoutine();        // runs a nested routine to its end
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};

enum class WaitKind : std::uint8_t { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until };

struct RoutineState;

/// Identifies a started routine; default-constructed means "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    [[nodiscard]] explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        RoutineState* state;
        WaitKind kind;
        float seconds;
        std::function<bool()> predicate;
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h);
        void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
        Handle child;
        RoutineState* state;
        ~ChildAwaiter();
        ChildAwaiter(Handle c, RoutineState* s) : child(c), state(s) {}
        ChildAwaiter(const ChildAwaiter&) = delete;
        ChildAwaiter& operator=(const ChildAwaiter&) = delete;
        [[nodiscard]] bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    struct FinalAwaiter {
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();

        WaitAwaiter await_transform(WaitSeconds w) {
            return {state, WaitKind::GameSeconds, w.seconds, {}};
        }
        WaitAwaiter await_transform(WaitRealSeconds w) {
            return {state, WaitKind::RealSeconds, w.seconds, {}};
        }
        WaitAwaiter await_transform(NextFrame) { return {state, WaitKind::NextFrame, 0.f, {}}; }
        WaitAwaiter await_transform(EndOfFrame) { return {state, WaitKind::EndOfFrame, 0.f, {}}; }
        WaitAwaiter await_transform(WaitUntil w) {
            return {state, WaitKind::Until, 0.f, std::move(w.predicate)};
        }
        ChildAwaiter await_transform(Routine&& child) { return {child.Release(), state}; }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Hands the coroutine frame over to a new owner.
    [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }
    [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Book-keeping of one started routine; lives in the scheduler.
struct RoutineState {
    std::uint64_t id = 0;
    const void* owner = nullptr;  // the owning component
    std::uint64_t ownerObject = 0;
    std::weak_ptr<const void> ownerLife;  // checked before every resume, when known
    bool ownerLifeKnown = false;
    std::string name;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::uint64_t waitFrame = 0;
    std::uint64_t waitPass = 0;
    std::function<bool()> predicate;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
    class Scheduler* scheduler = nullptr;
};

}  // namespace engine
