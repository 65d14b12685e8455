#pragma once
// Shared record of callbacks, in the order they happened, as "label.Callback" lines.
#include <string>
#include <utility>
#include <vector>

namespace engine::test {

class CallLog {
  public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    /// Returns what was recorded since the last Take and starts afresh.
    [[nodiscard]] std::vector<std::string> Take() { return std::exchange(lines_, {}); }
    void Clear() { lines_.clear(); }
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};

}  // namespace engine::test
