#pragma once
// Reads standard input line by line on a background thread, so the game loop never
// blocks on it unless it chooses to wait.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace app {

class LineReader {
  public:
    LineReader();
    /// A line if one is waiting.
    [[nodiscard]] std::optional<std::string> TryPop();
    /// Waits for a line; nullopt once input has ended.
    [[nodiscard]] std::optional<std::string> WaitPop();
    [[nodiscard]] bool ended() const;

  private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<std::string> lines;
        bool ended = false;
    };
    std::shared_ptr<Shared> shared_;
};

}  // namespace app
