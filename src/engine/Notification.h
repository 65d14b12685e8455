#pragma once
// A static multicast list without arguments. Raising it with no subscribers does
// nothing; subscribing or unsubscribing while it is being raised is safe (a handler
// added during a raise is first called by the next raise).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Notification {
  public:
    using Token = std::uint64_t;

    Token Subscribe(std::function<void()> handler) {
        const Token token = nextToken_++;
        entries_.push_back({token, std::move(handler)});
        return token;
    }
    void Unsubscribe(Token token) {
        for (auto& e : entries_)
            if (e.token == token) e.token = 0;
        if (depth_ == 0) Sweep();
    }
    void Raise() {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (entries_[i].token != 0) {
                auto handler = entries_[i].handler;  // the list may grow during the call
                handler();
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
        std::function<void()> handler;
    };
    void Sweep() {
        std::erase_if(entries_, [](const Entry& e) { return e.token == 0; });
    }
    std::vector<Entry> entries_;
    Token nextToken_ = 1;
    int depth_ = 0;
};

/// Subscribes while alive; components hold one and reset it in OnDisable.
class Subscription {
  public:
    Subscription() = default;
    Subscription(Notification& n, std::function<void()> handler)
        : notification_(&n), token_(n.Subscribe(std::move(handler))) {}
    Subscription(Subscription&& o) noexcept { *this = std::move(o); }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            notification_ = o.notification_;
            token_ = o.token_;
            o.notification_ = nullptr;
            o.token_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset() {
        if (notification_ && token_) notification_->Unsubscribe(token_);
        notification_ = nullptr;
        token_ = 0;
    }
    [[nodiscard]] bool active() const { return notification_ != nullptr; }

  private:
    Notification* notification_ = nullptr;
    Notification::Token token_ = 0;
};

}  // namespace engine
