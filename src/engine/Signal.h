#pragma once
// A multicast list of handlers: `Notification` (no arguments) for the game's static
// notifications, `Signal<Args...>` for events that carry values. Raising one with no
// subscribers does nothing. Subscribing or unsubscribing while it is being raised is safe:
// a handler added during a raise is first called by the next raise, and one removed is not
// called again, not even later in the same raise.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
  public:
    using Token = std::uint64_t;

    Token Subscribe(std::function<void(Args...)> handler) {
        const Token token = nextToken_++;
        entries_.push_back({token, std::move(handler)});
        return token;
    }
    void Unsubscribe(Token token) {
        for (auto& e : entries_)
            if (e.token == token) e.token = 0;
        if (depth_ == 0) Sweep();
    }
    void Raise(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (entries_[i].token != 0) {
                auto handler = entries_[i].handler;  // the list may grow during the call
                handler(args...);
            }
        if (--depth_ == 0) Sweep();
    }
    [[nodiscard]] std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e.token != 0 ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& e : entries_) e.token = 0;
        if (depth_ == 0) Sweep();
    }

  private:
    struct Entry {
        Token token;
        std::function<void(Args...)> handler;
    };
    void Sweep() {
        std::erase_if(entries_, [](const Entry& e) { return e.token == 0; });
    }
    std::vector<Entry> entries_;
    Token nextToken_ = 1;
    int depth_ = 0;
};

/// The argument-less kind: "the player was revived", "a breakthrough choice closed".
using Notification = Signal<>;

/// Subscribes while alive; components hold one and reset it in OnDisable.
class Subscription {
  public:
    Subscription() = default;
    template <class... Args>
    Subscription(Signal<Args...>& signal,
                 std::type_identity_t<std::function<void(Args...)>> handler)
        : signal_(&signal),
          token_(signal.Subscribe(std::move(handler))),
          unsubscribe_([](void* s, std::uint64_t token) {
              static_cast<Signal<Args...>*>(s)->Unsubscribe(token);
          }) {}
    Subscription(Subscription&& o) noexcept { *this = std::move(o); }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            signal_ = o.signal_;
            token_ = o.token_;
            unsubscribe_ = o.unsubscribe_;
            o.signal_ = nullptr;
            o.token_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset() {
        if (signal_ && token_) unsubscribe_(signal_, token_);
        signal_ = nullptr;
        token_ = 0;
    }
    [[nodiscard]] bool active() const { return signal_ != nullptr; }

  private:
    void* signal_ = nullptr;
    std::uint64_t token_ = 0;
    void (*unsubscribe_)(void*, std::uint64_t) = nullptr;
};

}  // namespace engine
