#pragma once
// A component that writes every callback it gets into a CallLog and can run a hook
// from inside any callback, so tests can act at an exact point of the frame.
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/CallLog.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"

namespace engine::test {

enum class Callback {
    Awake,
    OnEnable,
    Start,
    FixedUpdate,
    Update,
    LateUpdate,
    Trigger,
    OnDisable,
    OnDestroy,
    Count
};

[[nodiscard]] inline const char* CallbackName(Callback cb) {
    static constexpr std::array<const char*, static_cast<std::size_t>(Callback::Count)> kNames = {
        "Awake",      "OnEnable", "Start",     "FixedUpdate", "Update",
        "LateUpdate", "Trigger",  "OnDisable", "OnDestroy"};
    return kNames[static_cast<std::size_t>(cb)];
}

class Recorder : public Component {
  public:
    Recorder(CallLog& log, std::string label) : log_(&log), label_(std::move(label)) {}

    /// Runs fn each time the callback happens, after it is recorded.
    Recorder& On(Callback cb, std::function<void()> fn) {
        hooks_[Index(cb)] = std::move(fn);
        return *this;
    }
    /// Stops recording these callbacks (they still count and run hooks).
    Recorder& Mute(std::initializer_list<Callback> cbs) {
        for (Callback cb : cbs) muted_[Index(cb)] = true;
        return *this;
    }
    [[nodiscard]] int count(Callback cb) const { return counts_[Index(cb)]; }
    [[nodiscard]] const std::string& label() const { return label_; }

    void Awake() override { Note(Callback::Awake); }
    void OnEnable() override { Note(Callback::OnEnable); }
    void Start() override { Note(Callback::Start); }
    void FixedUpdate() override { Note(Callback::FixedUpdate); }
    void Update() override { Note(Callback::Update); }
    void LateUpdate() override { Note(Callback::LateUpdate); }
    void OnTriggerEnter2D(Collider2D& other) override {
        Note(Callback::Trigger, "(" + other.gameObject().name() + ")");
    }
    void OnDisable() override { Note(Callback::OnDisable); }
    void OnDestroy() override { Note(Callback::OnDestroy); }

  private:
    static std::size_t Index(Callback cb) { return static_cast<std::size_t>(cb); }
    void Note(Callback cb, const std::string& detail = {}) {
        const std::size_t i = Index(cb);
        ++counts_[i];
        if (!muted_[i]) log_->Add(label_ + "." + CallbackName(cb) + detail);
        if (hooks_[i]) {
            auto hook = hooks_[i];  // the hook may replace itself
            hook();
        }
    }

    static constexpr std::size_t kCount = static_cast<std::size_t>(Callback::Count);
    CallLog* log_;
    std::string label_;
    std::array<std::function<void()>, kCount> hooks_{};
    std::array<int, kCount> counts_{};
    std::array<bool, kCount> muted_{};
};

/// Every frame callback, for tests that only look at creation and activation.
inline constexpr std::initializer_list<Callback> kFrameCallbacks = {
    Callback::FixedUpdate, Callback::Update, Callback::LateUpdate};
/// Start and every frame callback, for tests that look at activation and destruction.
inline constexpr std::initializer_list<Callback> kRunCallbacks = {
    Callback::Start, Callback::FixedUpdate, Callback::Update, Callback::LateUpdate};

}  // namespace engine::test
