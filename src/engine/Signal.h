#pragma once
// A multicast list of handlers taking arguments. Like Notification, connecting or
// disconnecting during an emit is safe; a handler added during an emit waits for the next.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
  public:
    using Token = std::uint64_t;
    Token Connect(std::function<void(Args...)> handler) {
        const Token token = next_++;
        entries_.push_back({token, std::move(handler)});
        return token;
    }
    void Disconnect(Token token) {
        for (auto& e : entries_)
            if (e.token == token) e.token = 0;
        if (depth_ == 0) Sweep();
    }
    void Emit(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (entries_[i].token != 0) {
                auto handler = entries_[i].handler;
                handler(args...);
            }
        if (--depth_ == 0) Sweep();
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
    Token next_ = 1;
    int depth_ = 0;
};

}  // namespace engine
