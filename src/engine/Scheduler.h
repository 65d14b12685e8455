#pragma once
// Timed routines and delayed calls. Owned by the World; components reach it through
// their StartCoroutine/Invoke helpers.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace engine {

struct FrameClock;

class Scheduler {
  public:
    explicit Scheduler(const FrameClock& clock) : clock_(&clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// `ownerLife`, when given, expires with the owner: a routine must never be resumed
    /// after that (they are stopped when their object goes).
    RoutineHandle Start(const void* owner, std::uint64_t ownerObject, Routine routine,
                        std::string_view name,
                        std::optional<std::weak_ptr<const void>> ownerLife = std::nullopt);
    void Stop(RoutineHandle handle);
    void Stop(const void* owner, std::string_view name);
    void StopAll(const void* owner);
    /// Stops the routines of every component of the object (deactivation, destruction).
    void StopAllOfObject(std::uint64_t objectId);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    /// True while a routine of that owner started under that name runs.
    [[nodiscard]] bool IsRunning(const void* owner, std::string_view name) const;
    [[nodiscard]] std::size_t RunningCount() const;

    void Invoke(const void* owner, std::uint64_t ownerObject, std::string_view name,
                std::function<void()> fn, float delay, float interval);
    void CancelInvoke(const void* owner);
    void CancelInvoke(const void* owner, std::string_view name);
    void CancelInvokesOfObject(std::uint64_t objectId);
    [[nodiscard]] bool IsInvoking(const void* owner, std::string_view name) const;

    /// Step 6: routines whose wait is over, then due delayed calls.
    void ResumeTimed();
    /// Step 10: routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    /// Step 11: drops finished and stopped entries.
    void Compact();

    void RegisterWait(RoutineState& state, WaitKind kind, float seconds,
                      std::function<bool()> predicate);

  private:
    struct Invocation {
        const void* owner;
        std::uint64_t ownerObject;
        std::string name;
        std::function<void()> fn;
        double due;
        float interval;  // <= 0: once
        std::uint64_t frame;
        bool cancelled = false;
    };
    void Resume(RoutineState& state);
    void Kill(RoutineState& state);
    [[nodiscard]] bool IsDue(const RoutineState& state) const;

    const FrameClock* clock_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<std::unique_ptr<Invocation>> invokes_;
    std::uint64_t nextId_ = 1;
    std::uint64_t endOfFramePass_ = 1;
};

}  // namespace engine
